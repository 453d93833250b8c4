// Preparing a level-3 odd-one-out game (15 tasks of 6 cards, every card picture made at card
// size before the first task is shown) beside the least that work can be: each distinct word
// picture of such a game made once. Goal: a ratio of 1.2 or less. The second column of the pair
// table holds that floor here, not pixman.
//
// The pictures are the built game's: $MOWIAKI_GAME_DIR, or else build/ beside this program's
// folder (what ./bench builds). Without them the benchmarks say so and are skipped.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "BenchPair.h"
#include "content/CSlowa.h"
#include "content/WordPictures.h"
#include "games/oddoneout/COddOneOutHost.h"
#include "games/oddoneout/CgraNiep_Karty.h"
#include "games/oddoneout/OddOneOutLayout.h"
#include "gfx/Jpeg.h"
#include "play/CUstGry.h"
#include "platform/Application.h"
#include "platform/Bitmap.h"

namespace {

namespace fs = std::filesystem;

fs::path GamePack() {
    if (const char* dir = std::getenv("MOWIAKI_GAME_DIR")) return dir;
    return plat::Application::ProgramDir().parent_path() / "build";
}

// The game only prepares here: nothing is drawn, said or waited for.
class SilentHost : public COddOneOutHost {
public:
    plat::Canvas& WindowCanvas() override { return screen_.GetCanvas(); }
    plat::Bitmap& WorkBitmap() override { return screen_; }
    void SayWord(const CSlowa::SPaczka&, bool) override {}
    void PlayFeedback(int) override {}
    void Pause(int) override {}

private:
    plat::Bitmap screen_{8, 8};
};

// The word pictures of the pack made current, a catalogue and a game ready for level 3 with
// S and Ś at the start of the word (both combinations take turns).
class LevelThree {
public:
    // The pictures are found relative to the current folder, which other benchmarks move: it is
    // set again on every call.
    static LevelThree* Get() {
        static LevelThree* ready = [] {
            auto* made = new LevelThree();  // lives for the run: benchmarks come back to it
            return made->ok_ ? made : nullptr;
        }();
        if (ready) fs::current_path(ready->pack_);
        return ready;
    }

    void Prepare() { game_.BuildGame(size_.CardsPerTask, size_.Tasks); }
    // The distinct words of one prepared game.
    const std::set<std::string>& Words() const { return words_; }
    plat::Size Card() const { return card_; }

private:
    LevelThree() {
        pack_ = GamePack();
        if (!fs::exists(pack_ / "Data/exio200b")) return;
        fs::current_path(pack_);
        CUstGry settings(CUstGry::kRoZidAdavor2, "RoZidAdavor2");
        settings.Gloski = GL_S | GL_SS;
        settings.Pozycja = POS_NAGLOS;
        settings.Poziom = 3;
        size_ = oddoneout::SizeForLevel(3);
        card_ = oddoneout::CardSize(false);
        game_.SetUp(155, 343, false);
        if (!game_.CanStart(settings)) return;
        Prepare();
        for (int t = 0; t < game_.TaskCount(); ++t)
            for (int c = 0; c < game_.CardsPerTask(); ++c) words_.insert(game_.Task(t).cards[static_cast<size_t>(c)]->name);
        ok_ = true;
    }

    fs::path pack_;
    SilentHost host_;
    CSlowa slowa_{OriginalWords()};
    CgraNiep_Karty game_{host_, slowa_};
    oddoneout::GameSize size_;
    plat::Size card_;
    std::set<std::string> words_;
    bool ok_ = false;
};

void Ours(benchmark::State& state) {
    LevelThree* game = LevelThree::Get();
    if (!game) {
        state.SkipWithError("the game's word pictures are not built");
        return;
    }
    for (auto _ : state) {
        game->Prepare();
        benchmark::ClobberMemory();
    }
}

void EachPictureOnce(benchmark::State& state) {
    LevelThree* game = LevelThree::Get();
    if (!game) {
        state.SkipWithError("the game's word pictures are not built");
        return;
    }
    for (auto _ : state) {
        for (const std::string& name : game->Words()) {
            auto picture = LoadSmallWordPictureAsJpeg(name, game->Card().Width, game->Card().Height, 1);
            benchmark::DoNotOptimize(picture.get());
        }
    }
}

const bool registered = bench::RegisterPair("Odd-one-out level-3 game prepared vs each distinct picture made once",
                                            Ours, EachPictureOnce);

}  // namespace
