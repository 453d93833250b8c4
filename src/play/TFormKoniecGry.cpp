/*
 * Builds the end-of-game summary window: a fixed-size rounded form whose whole picture is a
 * background bitmap chosen by the game's rating. Labels show time, correct and wrong answers and
 * hints, read from the statistics record at each show. The two buttons and Esc set the modal
 * result that ShowModal's caller reads: kOdNowa for another game, kKoniec for the end. Labels and
 * pictures are made at the first show.
 */
#include "play/TFormKoniecGry.h"

#include <exception>

#include "app/Feedback.h"
#include "gfx/CBlad.h"
#include "gfx/controls/CPrzyciskP.h"
#include "play/CStatRec.h"
#include "platform/Application.h"
#include "platform/Keys.h"

namespace {

constexpr const char* kPicturePaths[3] = {
    "Data/Intf/Spec/mStatsB.xji",  // rating 1
    "Data/Intf/Spec/mStatsM.xji",  // rating 2
    "Data/Intf/Spec/mStatsG.xji",  // rating 4
};

// Rating 1 uses the first picture and 4 the third; any other rating, 2 or 3 alike, uses the
// second.
int PictureIndex(int rating) { return rating == 1 ? 0 : rating == 4 ? 2 : 1; }

plat::Font SummaryFont() {
    plat::Font font;
    font.Name = "Arial Black";
    font.Height = 19;
    font.Bold = true;
    return font;
}

std::unique_ptr<plat::Label> MakeLabel(plat::Form& owner, int left, int top, const std::string& caption) {
    auto label = std::make_unique<plat::Label>(owner);
    label->SetTransparent(true);
    label->SetFont(SummaryFont());
    label->SetCaption(caption);
    label->SetBounds(left, top, label->Width(), label->Height());
    return label;
}

// A number label that grows to the left: its right edge stays where the design put it.
std::unique_ptr<plat::Label> MakeValueLabel(plat::Form& owner, int right, int top) {
    auto label = std::make_unique<plat::Label>(owner);
    label->SetTransparent(true);
    label->SetAlignment(plat::Alignment::Right);
    label->SetFont(SummaryFont());
    label->SetCaption("0");
    // The width is measured on the caption "0", and the left edge is placed that far left of
    // right, e.g. 422 minus that width.
    label->SetBounds(right - label->Width(), top, label->Width(), label->Height());
    return label;
}

}  // namespace

TFormKoniecGry::TFormKoniecGry(CStatRec& stats) try : stats_(stats) {
    SetBounds(0, 0, kWidth, kHeight);
    SetShape(plat::Region::RoundRect(plat::Rect{5, 5, kWidth, kHeight}, 50, 50));

    // Each picture path is handed to RequirePictureFile while the form is made, whereas decoding
    // waits for the first show.
    for (const char* path : kPicturePaths) RequirePictureFile(path);

    A_OdNowa.Name = "A_OdNowa";
    // The actions only set the modal result; GameSession's ShowModal call returns it and acts on
    // it.
    A_OdNowa.OnExecute = [this] { SetModalResult(kOdNowa); };
    A_Stop.Name = "A_Stop";
    A_Stop.OnExecute = [this] { SetModalResult(kKoniec); };
    playAgainButton_ = std::make_unique<CPrzyciskP>(*this, "start", GetCanvas(), background_.GetCanvas(),
                                                    235, 340, &A_OdNowa);
    endButton_ = std::make_unique<CPrzyciskP>(*this, "stop", GetCanvas(), background_.GetCanvas(), 325, 340,
                                              &A_Stop);

    // Erasing is reported as handled and skipped, since FormPaint draws the background bitmap from
    // the form's corner.
    OnEraseBackground = [](plat::Canvas&, bool& handled) { handled = true; };
    OnPaint = [this] { FormPaint(); };
    // The summary comes only at a game's end: its labels (laying out text opens fonts) and its
    // pictures wait for its first show. No label reaches the buttons' row.
    OnFirstShow = [this] {
        BuildLabels();
        // pictures_ is indexed like kPicturePaths, so PictureFor and PicturePath name the same
        // picture for a rating.
        for (int i = 0; i < 3; ++i) LoadJpegBitmap(pictures_[i], kPicturePaths[i]);
    };
    OnShow = [this] { FormShow(); };
    OnKeyPress = [this](char32_t& key) { FormKeyPress(key); };
    OnMouseDown = [this](plat::MouseButton button, plat::ShiftState, int, int) { FormMouseDown(button); };
} catch (const CBlad&) {
    throw;
} catch (const std::exception&) {
    throw CBlad(CBlad::kMissingResources);
}

TFormKoniecGry::~TFormKoniecGry() = default;

const char* TFormKoniecGry::PicturePath(int rating) { return kPicturePaths[PictureIndex(rating)]; }

void TFormKoniecGry::BuildLabels() {
    Label3 = MakeLabel(*this, 88, 177, "Czas gry:");
    lab_Czas = MakeValueLabel(*this, 358, 177);
    Label4 = MakeLabel(*this, 88, 206, "Poprawne rozwiązania:");
    lab_Dobre = MakeValueLabel(*this, 422, 206);
    Label6 = MakeLabel(*this, 88, 237, "Błędne rozwiązania:");
    lab_Zle = MakeValueLabel(*this, 422, 237);
    Label2 = MakeLabel(*this, 88, 270, "Liczba podpowiedzi:");
    lab_Pomoc = MakeValueLabel(*this, 422, 270);
    Label1 = MakeLabel(*this, 88, 302, "Brak odpowiedzi:");
    lab_Brak = MakeValueLabel(*this, 422, 302);
    // The no-answer row is built but hidden; its place above the buttons is used by lab_Zapis and
    // lab_Szczegoly.
    Label1->Hide();
    lab_Brak->Hide();
    // Where the unused row stood, above the buttons: said only when the record was lost.
    lab_Zapis = std::make_unique<plat::Label>(*this);
    lab_Zapis->SetTransparent(true);
    lab_Zapis->SetAutoSize(false);
    lab_Zapis->SetWordWrap(true);
    lab_Zapis->SetAlignment(plat::Alignment::Center);
    lab_Zapis->SetFont(plat::Font{.Name = "Tahoma", .Height = 13, .Bold = true, .Color = plat::MakeColour(170, 20, 20)});
    lab_Zapis->SetBounds(60, 301, 480, 36);
    lab_Zapis->Hide();
    // The same row, for a game that has more to say: a lost record outranks it.
    lab_Szczegoly = std::make_unique<plat::Label>(*this);
    lab_Szczegoly->SetTransparent(true);
    lab_Szczegoly->SetAutoSize(false);
    lab_Szczegoly->SetWordWrap(true);
    lab_Szczegoly->SetAlignment(plat::Alignment::Center);
    lab_Szczegoly->SetFont(plat::Font{.Name = "Tahoma", .Height = 13, .Bold = true, .Color = plat::MakeColour(30, 90, 40)});
    lab_Szczegoly->SetBounds(60, 298, 480, 40);
    lab_Szczegoly->Hide();
}

const plat::Bitmap& TFormKoniecGry::PictureFor(int rating) const { return pictures_[PictureIndex(rating)]; }

void TFormKoniecGry::FormShow() {
    // Captions are refreshed at every show because one summary serves each game's end. This needs
    // the labels BuildLabels made at the first show.
    lab_Pomoc->SetCaption(stats_.HintsText());
    lab_Czas->SetCaption(stats_.TimeText());
    lab_Dobre->SetCaption(stats_.CorrectText());
    lab_Zle->SetCaption(stats_.WrongText());
    lab_Zapis->SetCaption(stats_.WriteError());
    lab_Zapis->SetVisible(!stats_.WriteError().empty());
    lab_Szczegoly->SetCaption(detail_);
    // The detail line shows only when there is text and no write error, since both use the same
    // row.
    lab_Szczegoly->SetVisible(!detail_.empty() && stats_.WriteError().empty());
    shownRating_ = stats_.Rating();
    // The rating's picture is assigned to background_, whose canvas the buttons were given, and
    // FormPaint then draws it whole.
    background_.Assign(PictureFor(shownRating_));
    CenterOverMainForm();
}


void TFormKoniecGry::FormPaint() {
    plat::Canvas& canvas = GetCanvas();
    canvas.Draw(0, 0, background_);
}

void TFormKoniecGry::FormKeyPress(char32_t& key) {
    if (key != plat::kCharEscape) return;
    // The key is cleared so nothing else handles Esc; the stop runs as the end button does, giving
    // kKoniec.
    key = 0;
    A_Stop.Execute();
}

void TFormKoniecGry::FormMouseDown(plat::MouseButton button) {
    // Only the left button starts BeginDrag; other buttons do nothing.
    if (button == plat::MouseButton::Left) BeginDrag();
}
