// The notice form: a small rounded window drawn from a picture that shows one of the numbered
// everyday hints to the therapist. Callers set the number and show it modally; its stop button
// closes it. It can be dragged with the left button.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gfx/controls/CPrzyciskP.h"
#include "platform/Action.h"
#include "platform/Bitmap.h"
#include "platform/Form.h"
#include "platform/Label.h"

class TFormKomunikat : public plat::Form {
public:
    static constexpr int kWidth = 420;
    static constexpr int kHeight = 250;
    static constexpr const char* kBackgroundPath = "Data/Intf/Spec/mKom_kp.xji";

    // Raises CBlad code 1 when the background picture is missing or cannot be decoded.
    TFormKomunikat();
    ~TFormKomunikat() override;

    // Stores the number and shows its text; a number without a text of its own shows "Błąd.".
    void SetMessage(int16_t number);
    // The same with a sentence of the case after the number's text (the words found and needed).
    void SetMessage(int16_t number, const std::string& detail);
    int16_t MessageNumber() const { return number_; }
    static std::string TextOf(int16_t number);

    plat::Label& vL_Komunikat() { return *label_; }
    CPrzyciskP& StopButton() { return *stopButton_; }

    plat::Action A_Stop;

private:
    void A_StopExecute();
    void StartDrag(plat::MouseButton button);

    plat::Bitmap background_;
    std::unique_ptr<plat::Label> label_;
    std::unique_ptr<CPrzyciskP> stopButton_;
    int16_t number_ = 0;
};
