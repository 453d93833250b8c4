/*
 * Drives the tab-3 odd-one-out form of the running program. Cards are clicked at the middles of
 * their rectangles, the odd slot is read from the current task, card pictures are compared pixel
 * for pixel with the screen, and the sound log is filtered for word sounds. Form and Game look the
 * form up on each call and throw while it is absent.
 */
#include "OddOneOutRun.h"

#include <stdexcept>

#include "games/oddoneout/TFormRoZidAdavor2.h"
#include "gfx/Jpeg.h"
#include "menu/GameRegistry.h"

namespace oddoneoute2e {

namespace fs = std::filesystem;

// Clears any WatchPresents handler, so the backend no longer calls it once this run is gone.
OddOneOutRun::~OddOneOutRun() { App().Backend().OnPresent = nullptr; }

bool OddOneOutRun::PackBuilt() {
    return ProgramRun::PackBuilt() && fs::exists(testsupport::GameDir() / "Data/Intf/Spec/R3_Tcnp.xji");
}

TFormRoZidAdavor2& OddOneOutRun::Form() {
    // Throws rather than dereferencing a missing form.
    if (!Games().FormOf<TFormRoZidAdavor2>(3)) throw std::logic_error("no odd-one-out form");
    return *Games().FormOf<TFormRoZidAdavor2>(3);
}

CgraNiep_Karty& OddOneOutRun::Game() { return Form().Game(); }

void OddOneOutRun::ClickCard(int slot) {
    const plat::Rect r = Game().CardRect(slot);
    // Integer middle: Left 10 and Right 21 give x 15.
    App().Click((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
}

void OddOneOutRun::RightClickCard(int slot) {
    const plat::Rect r = Game().CardRect(slot);
    App().RightClick((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
}

int OddOneOutRun::OddSlot() { return Game().CurrentTask().oddIndex; }

// The next slot, wrapping round: with 4 cards and odd slot 3 this gives 0.
int OddOneOutRun::WrongSlot() { return (OddSlot() + 1) % Game().CardsPerTask(); }

void OddOneOutRun::WatchPresents(std::function<void(const plat::Bitmap& screen)> watch) {
    App().Backend().OnPresent = std::move(watch);
}

std::unique_ptr<plat::Bitmap> OddOneOutRun::ScreenCopy() const {
    auto copy = std::make_unique<plat::Bitmap>();
    copy->Assign(App().Screen());
    return copy;
}

bool OddOneOutRun::Shows(const plat::Bitmap& screen, const plat::Bitmap& picture, int x, int y) {
    // An empty picture never counts as shown.
    if (picture.Empty()) return false;
    for (int py = 0; py < picture.Height(); ++py)
        for (int px = 0; px < picture.Width(); ++px)
            if (screen.Pixel(x + px, y + py) != picture.Pixel(px, py)) return false;
    return true;
}

bool OddOneOutRun::ShowsTask() const {
    const CgraNiep_Karty& game = Game();
    for (int slot = 0; slot < game.CardsPerTask(); ++slot) {
        const CSlowa::SPaczka* word = game.CurrentTask().cards[static_cast<size_t>(slot)];
        plat::Bitmap picture;
        // A missing word or picture, or one that does not decode, fails the check.
        if (!word || !word->picture || !word->picture->DecodeTo(picture)) return false;
        const plat::Rect r = game.CardRect(slot);
        if (!ScreenShows(picture, r.Left, r.Top)) return false;
    }
    return true;
}

std::vector<std::string> OddOneOutRun::WordsSaid(size_t from, bool waited) const {
    const std::string prefix = "Data/Smd/";
    std::vector<std::string> names;
    const auto& sounds = App().Sounds();
    for (size_t i = from; i < sounds.size(); ++i) {
        const std::string& path = sounds[i].Path;
        // Keeps only sounds with the asked wait flag whose path starts with the prefix.
        if (sounds[i].Wait != waited || path.rfind(prefix, 0) != 0) continue;
        // Drops the prefix and the last three characters: "Data/Smd/abcdef" gives "abc".
        names.push_back(path.substr(prefix.size(), path.size() - prefix.size() - 3));
    }
    return names;
}

}  // namespace oddoneoute2e
