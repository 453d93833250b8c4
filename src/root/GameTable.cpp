#include "root/GameTable.h"

#include "content/CSlowa.h"
#include "games/diver/TFormZuvad.h"
#include "games/memory/TFormVovore2.h"
#include "games/scribe/TFormPodpisz3.h"
#include "menu/CUstGry.h"
#include "menu/TFormMainGames.h"

namespace {

// A tab whose game is not built yet: its start button only runs the word-count check the game
// will have, and opens nothing.
GameEntry TabWithoutGame(int16_t tab, CUstGry& (*settings)(), bool showsPleaseWait,
                         bool (*catalogueCanFill)(CSlowa&, const CUstGry&)) {
    GameEntry entry;
    entry.Tab = tab;
    entry.Settings = settings;
    entry.ShowsPleaseWait = showsPleaseWait;
    entry.CanStart = [settings, catalogueCanFill](plat::Form*) { return catalogueCanFill(Slowa(), settings()); };
    return entry;
}

}  // namespace

std::vector<GameEntry> GameTable() {
    std::vector<GameEntry> table;
    table.push_back(TabWithoutGame(3, UstRoZidAdavor2, true, OddOneOutCanStart));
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
