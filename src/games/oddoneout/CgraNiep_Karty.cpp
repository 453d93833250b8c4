/*
 * Runs the odd-one-out rules apart from the window. CanStart builds the catalogue's word pool and
 * keeps up to twelve listed phoneme-and-position combinations with enough target words and at
 * least one contrast word. BuildGame takes the card sizes of the last SetUp and the combinations
 * of the last CanStart, lays out the row, then hands out combinations in reshuffled rounds and
 * picks each task's words and pictures through the catalogue. During play, clicks, zoom, say-all
 * and task navigation act on the current task, while window drawing, voices and pauses go through
 * the host.
 */
#include "games/oddoneout/CgraNiep_Karty.h"

#include <algorithm>
#include <memory>

#include "app/Feedback.h"
#include "content/WordPictures.h"
#include "games/oddoneout/COddOneOutHost.h"
#include "games/oddoneout/OddOneOutLayout.h"
#include "gfx/CZoom.h"
#include "gfx/Jpeg.h"
#include "play/CUstGry.h"
#include "play/GameOutcomes.h"
#include "platform/Bitmap.h"
#include "platform/Random.h"

namespace {

// The catalogue's uniform choice.
int RandomBelow(int n) { return n > 0 ? plat::RuntimeRandom().Uniform(n) : 0; }

// Widens a rectangle by dx on the left and right and by dy on the top and bottom.
plat::Rect Grown(const plat::Rect& r, int dx, int dy) {
    return plat::Rect{r.Left - dx, r.Top - dy, r.Right + dx, r.Bottom + dy};
}

constexpr int kFlashOutline = 1;

}  // namespace

// Keeps the position bits and swaps the phoneme bits for their contrast phonemes: position P with
// phoneme G becomes P with ContrastPhonemes(G).
int32_t CgraNiep_Karty::ContrastOf(int32_t target) {
    return ContrastPhonemes(target & GL_ALL) | (target & POS_ALL);
}

CgraNiep_Karty::CgraNiep_Karty(COddOneOutHost& host, CSlowa& slowa) : host_(host), slowa_(slowa) {}

void CgraNiep_Karty::SetUp(int rowTop, int rowCenterX, bool big) {
    top = rowTop;
    centerX = rowCenterX;
    bigSet = big;
    const plat::Size card = oddoneout::CardSize(big);
    cardWidth = card.Width;
    cardHeight = card.Height;
}

// --- readiness ---

bool CgraNiep_Karty::CanStart(const CUstGry& settings) {
    // Counts are reset first, so a false return never leaves combinations from an earlier call.
    comboCount = 0;
    fullestCell_ = 0;
    // Every card but one shows the practised phoneme. At level 2 (5 cards), a combination needs 4
    // such words; the fifth card is the contrast word.
    neededPerCell_ = oddoneout::SizeForLevel(settings.Poziom).CardsPerTask - 1;
    const int phonemes = settings.Gloski & GL_ALL;
    // The pool holds the chosen phonemes and their contrasts in the chosen positions. Fewer than 2
    // words ends at once with no combinations.
    if (slowa_.BuildPool(phonemes | ContrastPhonemes(phonemes), settings.Pozycja) < 2) return false;
    // Three positions by twelve phonemes make up to 36 combinations; the table keeps the first
    // twelve playable ones in their order.
    std::array<uint16_t, CUstGry::kMaxTasks> listed{};
    const int listedCount = settings.ListTasks(listed);
    // Listing stops at twelve kept combinations, so fullestCell_ counts only the entries examined
    // up to then.
    for (int i = 0; i < listedCount && comboCount < kMaxCombos; ++i) {
        const int position = listed[static_cast<size_t>(i)] & POS_ALL;
        const int phoneme = listed[static_cast<size_t>(i)] & GL_ALL;
        const int contrast = ContrastOf(listed[static_cast<size_t>(i)]) & GL_ALL;
        const int words = slowa_.CountInPool(phoneme, position);
        fullestCell_ = std::max(fullestCell_, words);
        // A combination is skipped when it lacks enough target words or has no contrast word in
        // the same position.
        if (words < neededPerCell_) continue;
        if (contrast == 0 || slowa_.CountInPool(contrast, position) < 1) continue;
        combos[static_cast<size_t>(comboCount++)] = listed[static_cast<size_t>(i)];
    }
    return comboCount > 0;
}

// --- a new game ---

void CgraNiep_Karty::BuildGame(int n, int taskTotal) {
    // The card count is clamped to 1..6; Gap gives 0 for any count other than 4, 5 or 6.
    cardsPerTask = std::clamp(n, 1, kMaxCards);
    gap = oddoneout::Gap(cardsPerTask, bigSet);
    step = cardWidth + gap;
    // Centres the row: 4 small cards with gap 25 make 4*70 + 3*25 = 355 pixels, so firstX =
    // centerX - 177.
    firstX = centerX - (cardsPerTask * cardWidth + (cardsPerTask - 1) * gap) / 2;
    // Without a playable combination there is nothing to ask: no task at all.
    taskCount = comboCount > 0 ? std::max(taskTotal, 0) : 0;
    tasks.assign(static_cast<size_t>(taskCount), STask{});
    BuildTasks();
    current = 0;
}

void CgraNiep_Karty::BuildTasks() {
    slowa_.ReleaseAll();
    // k starts at comboCount so the first task triggers a shuffle. Each combination is used once
    // per round before any repeats: with 3 combinations and 5 tasks, tasks 0–2 take one shuffle
    // and tasks 3–4 take the first two of a new one.
    int k = comboCount;
    for (STask& task : tasks) {
        if (++k >= comboCount) {
            ShuffleCombos();
            k = 0;
        }
        task.target = combos[static_cast<size_t>(k)];
        task.contrast = ContrastOf(task.target);
    }
    FillTasks();
}

void CgraNiep_Karty::ShuffleCombos() {
    std::array<uint16_t, kMaxCombos> shuffled{};
    std::array<bool, kMaxCombos> taken{};
    // Each output slot draws a random index and steps forward, wrapping, to the next one not yet
    // taken, so every combination lands in the result exactly once.
    for (int out = 0; out < comboCount; ++out) {
        int r = RandomBelow(comboCount);
        while (taken[static_cast<size_t>(r)]) r = (r + 1) % comboCount;
        taken[static_cast<size_t>(r)] = true;
        shuffled[static_cast<size_t>(out)] = combos[static_cast<size_t>(r)];
    }
    std::copy_n(shuffled.begin(), comboCount, combos.begin());
}

void CgraNiep_Karty::FillTasks() {
    for (STask& task : tasks) FillTask(task);
}

void CgraNiep_Karty::FillTask(STask& task) {
    task.solved = false;
    // The contrast word is picked first after the reset, and the swap below relies on it sitting
    // in slot 0.
    slowa_.ResetPicked();
    const int position = task.target & POS_ALL;
    slowa_.PickWord(task.contrast & GL_ALL, position);
    slowa_.PickWords(cardsPerTask - 1, task.target & GL_ALL, position);
    // A word that an earlier task of the game has loaded keeps its picture: every distinct word
    // is made once per game, whatever the number of tasks it comes up in.
    slowa_.LoadPickedPictures(cardWidth, cardHeight);
    task.cards.fill(nullptr);
    // If the catalogue picked fewer words than the row holds, the remaining slots stay null;
    // drawing, flashing and zoom skip them.
    const int picked = std::min(slowa_.PickedCount(), cardsPerTask);
    for (int i = 0; i < picked; ++i) task.cards[static_cast<size_t>(i)] = &slowa_.Picked(i);
    // The odd card moves from slot 0 to a random slot f, possibly 0 itself, and oddIndex records
    // where it went.
    const int f = RandomBelow(cardsPerTask);
    std::swap(task.cards[0], task.cards[static_cast<size_t>(f)]);
    task.oddIndex = f;
}

// --- the task on screen ---

plat::Rect CgraNiep_Karty::CardRect(int slot) const {
    return plat::Rect::FromSize(firstX + slot * step, top, cardWidth, cardHeight);
}

int CgraNiep_Karty::CardAt(int x, int y) const {
    // Points above or below the row, or in the gaps between cards, give -1.
    if (y < top || y >= top + cardHeight) return -1;
    for (int i = 0; i < cardsPerTask; ++i) {
        const int left = firstX + i * step;
        if (left <= x && x < left + cardWidth) return i;
    }
    return -1;
}

void CgraNiep_Karty::DrawTask(plat::Canvas& canvas) const {
    if (!HasTask()) return;
    const STask& task = CurrentTask();
    for (int i = 0; i < cardsPerTask; ++i) {
        const CSlowa::SPaczka* word = task.cards[static_cast<size_t>(i)];
        if (!word || !word->picture) continue;
        const plat::Rect r = CardRect(i);
        word->picture->Draw(canvas, r.Left, r.Top);
    }
    if (task.solved) DrawSolvedMark(canvas);
}

void CgraNiep_Karty::DrawSolvedMark(plat::Canvas& canvas) const {
    const plat::Rect r = CardRect(CurrentTask().oddIndex);
    // Pen colour, pen width and brush are saved and restored, so the caller's canvas settings
    // survive. The mark is four outlines growing 0 to 3 pixels around the odd card, plus a cross
    // three pixels thick.
    const plat::Colour pen = canvas.PenColour;
    const int width = canvas.PenWidth;
    const plat::BrushStyle brush = canvas.Brush;
    canvas.PenColour = kSolvedMarkColour;
    canvas.PenWidth = 1;
    canvas.Brush = plat::BrushStyle::Clear;
    for (int grow = 0; grow <= 3; ++grow) canvas.Rectangle(Grown(r, grow, grow));
    const int left = r.Left - 1, right = r.Right + 1;
    for (int d = 0; d <= 2; ++d) {
        canvas.MoveTo(left, r.Top - 2 + d);
        canvas.LineTo(right, r.Bottom + d);
        canvas.MoveTo(right, r.Top - 2 + d);
        canvas.LineTo(left, r.Bottom + d);
    }
    canvas.PenColour = pen;
    canvas.PenWidth = width;
    canvas.Brush = brush;
}

void CgraNiep_Karty::FlashCard(int slot, bool sayWord) {
    const CSlowa::SPaczka* word = CurrentTask().cards[static_cast<size_t>(slot)];
    if (!word) return;
    // The flash grows the card by a sixth on each side: 70 x 95 becomes 92 x 125, with 11 and 15
    // added per side.
    const plat::Rect e = Grown(CardRect(slot), cardWidth / 6, cardHeight / 6);
    plat::Canvas& window = host_.WindowCanvas();
    {
        // Made for this flash only and freed with it.
        const std::unique_ptr<plat::Bitmap> picture =
            LoadSmallWordPicture(word->name, e.Width(), e.Height(), kFlashOutline);
        window.Draw(e.Left, e.Top, *picture);
    }
    if (sayWord)
        host_.SayWord(*word, true);
    else
        host_.Pause(kFlashMs);
    // The extra 50 ms follows both the spoken and the silent flash.
    host_.Pause(kAfterFlashMs);
    // Taking the flash back copies the work bitmap over the enlarged rectangle, which also shows
    // anything drawn into the work bitmap since.
    window.CopyRect(e, host_.WorkBitmap().GetCanvas(), e);
}

CgraNiep_Karty::ClickResult CgraNiep_Karty::ClickCard(int x, int y) {
    if (!HasTask()) return ClickResult::NoCard;
    STask& task = tasks[static_cast<size_t>(current)];
    // A solved task ignores further clicks on the row, and they count nothing.
    if (task.solved) return ClickResult::AlreadySolved;
    const int slot = CardAt(x, y);
    if (slot < 0) return ClickResult::NoCard;
    const bool odd = slot == task.oddIndex;
    // Drawn before the flash, so that taking the flash back brings the mark onto the screen.
    if (odd) DrawSolvedMark(host_.WorkBitmap().GetCanvas());
    FlashCard(slot, false);
    if (odd) {
        // Feedback starts only after the flash and its pauses are over.
        host_.PlayFeedback(kFeedbackPraiseToo);
        task.solved = true;
        return ClickResult::OddFound;
    }
    host_.PlayFeedback(kFeedbackError);
    return ClickResult::WrongCard;
}

void CgraNiep_Karty::CountClick(ClickResult result, GameOutcomes& outcomes) {
    switch (result) {
        case ClickResult::OddFound: outcomes.AddCorrect(); break;
        case ClickResult::WrongCard: outcomes.AddWrong(); break;
        case ClickResult::NoCard:
        case ClickResult::AlreadySolved: break;
    }
}

bool CgraNiep_Karty::ZoomCard(CZoom& zoom, int x, int y) {
    if (!HasTask()) return false;
    const int slot = CardAt(x, y);
    if (slot < 0) return false;
    const CSlowa::SPaczka* word = CurrentTask().cards[static_cast<size_t>(slot)];
    if (!word) return false;
    // The zoom view is centred on the card's centre.
    zoom.ShowWord(word->name, firstX + slot * step + cardWidth / 2, top + cardHeight / 2);
    zoom.SayWord();
    zoom.HideView();
    return true;
}

void CgraNiep_Karty::SayAll() {
    if (!HasTask()) return;
    // Each flash waits for its word, so the window thread is held until the whole row has been
    // said.
    for (int i = 0; i < cardsPerTask; ++i) FlashCard(i, true);
}

void CgraNiep_Karty::SayOdd() {
    if (!HasTask()) return;
    const STask& task = CurrentTask();
    if (const CSlowa::SPaczka* odd = task.cards[static_cast<size_t>(task.oddIndex)]) host_.SayWord(*odd, false);
}

void CgraNiep_Karty::PreviousTask() {
    if (current > 0) --current;
}

void CgraNiep_Karty::NextTask() {
    if (current < taskCount - 1) ++current;
}

bool CgraNiep_Karty::AllSolved() const {
    // A game with no tasks is never all solved, and its UnsolvedCount is 0.
    return taskCount > 0 && std::all_of(tasks.begin(), tasks.end(), [](const STask& t) { return t.solved; });
}

int CgraNiep_Karty::UnsolvedCount() const {
    return static_cast<int>(std::count_if(tasks.begin(), tasks.end(), [](const STask& t) { return !t.solved; }));
}
