#include "root/GameTable.h"

#include "games/diver/TFormZuvad.h"
#include "games/memory/TFormVovore2.h"
#include "games/oddoneout/TFormRoZidAdavor2.h"
#include "games/scribe/TFormPodpisz3.h"
#include "menu/CUstGry.h"

std::vector<GameEntry> GameTable() {
    std::vector<GameEntry> table;
    table.push_back(MakeGameEntry<TFormRoZidAdavor2>(3, UstRoZidAdavor2, true,
                                                     [](TFormRoZidAdavor2& form) { return form.CanStart(); }));
    table.push_back(MakeGameEntry<TFormVovore2>(2, UstVovore2, false, [](TFormVovore2& form) { return form.HasEnoughWords(); }));
    table.push_back(MakeGameEntry<TFormPodpisz3>(1, UstRuvaro, false, [](TFormPodpisz3& f) {
        f.Prepare();
        return f.HasEnoughWords();
    }));
    table.push_back(MakeGameEntry<TFormZuvad>(4, UstZuvad, true, [](TFormZuvad& f) {
        f.Prepare();
        return f.HasEnoughWords();
    }));
    return table;
}
