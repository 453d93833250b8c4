/*
 * Builds the list of games handed to the registry. Each entry ties a form type to its settings
 * record id, its settings, a flag and a readiness check. The scribe and diver checks call Prepare
 * before Readiness. "Powiedz" also gets a Prepare hook that prepares its first card. The push
 * order is the order start-up makes the forms.
 */
#include "root/GameTable.h"

#include "games/diver/TFormZuvad.h"
#include "games/memory/TFormVovore2.h"
#include "games/oddoneout/TFormRoZidAdavor2.h"
#include "games/say/TFormPowiedz.h"
#include "menu/TFormMainLayout.h"
#include "games/scribe/TFormPodpisz3.h"
#include "play/CUstGry.h"

// The tabs of the first four games are numbered as their settings records' ids; "Powiedz" stands
// on tab 5 (id 5 is the mirror's, which has no tab).
std::vector<GameEntry> GameTable() {
    std::vector<GameEntry> table;
    table.push_back(MakeGameEntry<TFormRoZidAdavor2>(CUstGry::kRoZidAdavor2, UstRoZidAdavor2, true,
                                                     [](TFormRoZidAdavor2& form) { return form.Readiness(); }));
    table.push_back(MakeGameEntry<TFormVovore2>(CUstGry::kVovore2, UstVovore2, false, [](TFormVovore2& form) { return form.Readiness(); }));
    table.push_back(MakeGameEntry<TFormPodpisz3>(CUstGry::kRuvaro, UstRuvaro, false, [](TFormPodpisz3& f) {
        f.Prepare();
        return f.Readiness();
    }));
    table.push_back(MakeGameEntry<TFormZuvad>(CUstGry::kZuvad, UstZuvad, true, [](TFormZuvad& f) {
        f.Prepare();
        return f.Readiness();
    }));
    GameEntry say = MakeGameEntry<TFormPowiedz>(TFormMainLayout::kPowiedzTab, UstPowiedz, false,
                                                [](TFormPowiedz& f) { return f.Readiness(); });
    say.Prepare = [](plat::Form* form) {
        // dynamic_cast gives null for any other form type, so the hook then does nothing.
        if (auto* game = dynamic_cast<TFormPowiedz*>(form)) game->PrepareFirstCard();
    };
    table.push_back(std::move(say));
    return table;
}
