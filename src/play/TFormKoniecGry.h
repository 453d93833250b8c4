// The end-of-game summary: a small rounded window over the game showing the time, the right and
// wrong answers and the hints of the game just finished, on a picture chosen by its rating.
// The game shows it modally and gets kOdNowa (play again) or kKoniec (back to the menu).
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/Action.h"
#include "platform/Bitmap.h"
#include "platform/Form.h"
#include "platform/Label.h"

class CPrzyciskP;
class CStatRec;

class TFormKoniecGry : public plat::Form {
public:
    static constexpr int kOdNowa = 1;  // play again: the game starts a new one in the same form
    static constexpr int kKoniec = 2;  // end: the game closes its form and the menu is back

    static constexpr int kWidth = 600;
    static constexpr int kHeight = 450;

    // Reads its numbers from stats at every showing. Throws CBlad code 1 when a picture or a
    // button cannot be made.
    explicit TFormKoniecGry(CStatRec& stats);
    ~TFormKoniecGry() override;

    // The picture of a rating: 1 "B", 2 "M", 4 "G" (anything else counts as 2).
    static const char* PicturePath(int rating);

    plat::Action A_OdNowa;
    plat::Action A_Stop;

    // Members from the form's design.
    std::unique_ptr<plat::Label> Label3, lab_Czas;
    std::unique_ptr<plat::Label> Label4, lab_Dobre;
    std::unique_ptr<plat::Label> Label6, lab_Zle;
    std::unique_ptr<plat::Label> Label2, lab_Pomoc;
    std::unique_ptr<plat::Label> Label1, lab_Brak;  // never shown
    // Why the game's record could not be written; shown only then.
    std::unique_ptr<plat::Label> lab_Zapis;

    // A game's own line under the figures at the next showings ("Powiedz": each sound's share of
    // words said right); empty shows none.
    void SetDetail(std::string text) { detail_ = std::move(text); }
    std::unique_ptr<plat::Label> lab_Szczegoly;

    // The rating picture shown at the last showing (1, 2 or 4); 2 before the first.
    int ShownRating() const { return shownRating_; }
    const plat::Bitmap& Background() const { return background_; }
    CPrzyciskP& PlayAgainButton() { return *playAgainButton_; }
    CPrzyciskP& EndButton() { return *endButton_; }

private:
    void BuildLabels();
    void FormShow();
    void FormPaint();
    void FormKeyPress(char32_t& key);
    void FormMouseDown(plat::MouseButton button);
    const plat::Bitmap& PictureFor(int rating) const;

    CStatRec& stats_;
    // Decoded once in the order B, M, G and kept for the whole run.
    std::array<plat::Bitmap, 3> pictures_;
    plat::Bitmap background_;
    std::unique_ptr<CPrzyciskP> playAgainButton_;
    std::unique_ptr<CPrzyciskP> endButton_;
    int shownRating_ = 2;
    std::string detail_;
};
