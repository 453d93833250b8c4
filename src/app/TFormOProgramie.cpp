#include "app/TFormOProgramie.h"

#include <exception>

#include "app/CDisplay.h"
#include "app/Feedback.h"
#include "gfx/CBlad.h"
#include "platform/Application.h"
#include "platform/Desktop.h"
#include "platform/Keys.h"

namespace {

// The texts of this edition: ours, and only constants.
constexpr const char* kRights1 = "© 2026 Zespół Mowiaki. Wszelkie prawa zastrzeżone.";
constexpr const char* kRights2 = "Gry logopedyczne dla dzieci: głoski syczące, szumiące i ciszące.";
constexpr const char* kCatalogueNumber = "Nr katalogowy: MOW-001";
constexpr const char* kContact = "Kontakt:";
constexpr const char* kPublisher[5] = {
    "Zespół Mowiaki",
    "ul. Kolorowa 7",
    "00-950 Wesołowo",
    "tel. 22 555 01 23",
    "tel. kom. 555 012 345",
};
constexpr const char* kAuthorsHeading = "Autorzy programu:";
// Two lines of the 270 x 40 box.
constexpr const char* kAuthors = "Zespół Mowiaki: logopedzi, ilustratorzy i programiści.";

// A light blue: the pure one is hardly readable on the dark background.
constexpr plat::Colour kLinkBlue = plat::MakeColour(90, 160, 255);

plat::Font Tahoma(int height, bool bold) {
    return plat::Font{.Name = "Tahoma", .Height = height, .Bold = bold, .Color = plat::kWhite};
}

plat::Font LinkFont() {
    return plat::Font{.Name = "MS Sans Serif", .Height = 11, .Bold = true, .Underline = true, .Color = kLinkBlue};
}

}  // namespace

TFormOProgramie::TFormOProgramie() try {
    SetCaption("Gadulinki");
    OpenAddress = [](const std::string& url) { return plat::OpenWithDesktop(url); };
    CoverScreen();
    // Everything else waits for the first show; a missing logo still ends start-up.
    RequirePictureFile(LogoPath());

    A_Stop.Name = "A_Stop";
    A_Stop.OnExecute = [this] { A_StopExecute(); };
    OnFirstShow = [this] { BuildScreen(); };
    OnEraseBackground = [](plat::Canvas&, bool& handled) { handled = true; };
    OnPaint = [this] {
        plat::Canvas& c = GetCanvas();
        c.Draw(0, 0, background_);
    };
    OnKeyPress = [this](char32_t& key) {
        if (key == plat::kCharEscape) A_Stop.Execute();
    };
    OnResize = [this] { Layout(); };
} catch (const CBlad&) {
    throw;
} catch (const std::exception&) {
    throw CBlad(CBlad::kMissingResources);
}

std::string TFormOProgramie::LogoPath() {
    return Display().IsSmallSet() ? "Data/Intf/Spec/l3_s.xji" : "Data/Intf/Spec/l3_b.xji";
}

// The background, the logo, the labels (laying out their text opens four fonts) and the stop
// button, in this order, which is also the order they lie on the form.
void TFormOProgramie::BuildScreen() {
    const CDisplay& d = Display();
    d.LoadBackground(background_, d.IsSmallSet() ? "Data/Intf/Spec/mT_OPro_s.xji" : "Data/Intf/Spec/mT_OPro_b.xji");

    logo_ = std::make_unique<plat::Image>(*this);
    logo_->SetAutoSize(true);
    LoadJpegBitmap(logo_->Picture(), LogoPath());
    logo_->PictureChanged();
    if (d.IsSmallSet())
        logo_->SetBounds(d.OffsetX + 320, d.OffsetY + 100, logo_->Width(), logo_->Height());
    else
        logo_->SetBounds(d.OffsetX + 410, d.OffsetY + 145, logo_->Width(), logo_->Height());

    BuildLabels();
    labelVer_->SetCaption(kVersion);
    stopButton_ = std::make_unique<CPrzyciskP>(*this, "stop", GetCanvas(), background_.GetCanvas(),
                                               d.OffsetX + d.SetWidth / 2 - 40,
                                               d.OffsetY + d.SetHeight * 8 / 10, &A_Stop);
    Layout();
}

TFormOProgramie::~TFormOProgramie() = default;

void TFormOProgramie::CoverScreen() {
    const plat::Size s = plat::App().ScreenSize();
    SetBounds(0, 0, s.Width, s.Height);
}

void TFormOProgramie::BuildLabels() {
    auto make = [this](const std::string& text, const plat::Font& font) {
        auto label = std::make_unique<plat::Label>(*this);
        label->SetTransparent(true);
        label->SetFont(font);
        label->SetCaption(text);
        return label;
    };
    labelVer_ = make("", Tahoma(11, false));
    labelVer_->SetAlignment(plat::Alignment::Center);
    labelPrawa1_ = make(kRights1, Tahoma(11, false));
    labelPrawa2_ = make(kRights2, Tahoma(11, false));
    labelIsbn_ = make(kCatalogueNumber, Tahoma(11, false));
    labelIsbn_->SetVisible(false);
    labelKontakt_ = make(kContact, Tahoma(11, false));
    for (int i = 0; i < 5; ++i) labelF_[i] = make(kPublisher[i], Tahoma(13, true));
    labelF_[5] = make(kWebAddress, LinkFont());
    labelF_[6] = make(kMailAddress, LinkFont());
    ShowLinks();
    labelF_[5]->OnClick = [this] { Label11Click(); };
    labelF_[6]->OnClick = [this] { Label12Click(); };
    labelAut_ = make(kAuthorsHeading, Tahoma(11, false));
    labelAutList_ = make("", Tahoma(11, true));
    labelAutList_->SetAutoSize(false);
    labelAutList_->SetWordWrap(true);
    labelAutList_->SetBounds(0, 0, 270, 40);
    labelAutList_->SetCaption(kAuthors);
}

void TFormOProgramie::Layout() {
    if (!labelAutList_) return;  // a resize while the labels are being built
    const CDisplay& d = Display();
    const int centre = d.OffsetX + d.SetWidth / 2;
    auto placeCentred = [centre](plat::Label& label, int top) {
        label.SetBounds(centre - label.Width() / 2, top, label.Width(), label.Height());
    };
    auto below = [](const plat::Label& label, int gap) { return label.Top() + gap; };

    placeCentred(*labelVer_, d.OffsetY + d.SetHeight / 4 + 35);
    placeCentred(*labelPrawa1_, below(*labelVer_, 24));
    placeCentred(*labelPrawa2_, below(*labelPrawa1_, 14));
    placeCentred(*labelIsbn_, below(*labelPrawa2_, 14));

    plat::Label& f1 = *labelF_[0];
    labelKontakt_->SetTop(below(*labelPrawa2_, 40));
    labelKontakt_->SetLeft(centre - (labelKontakt_->Width() / 2 + f1.Width() / 2 + 6));
    f1.SetBounds(labelKontakt_->Left() + labelKontakt_->Width() + 6, labelKontakt_->Top(), f1.Width(), f1.Height());
    for (int i = 1; i < 7; ++i) {
        plat::Label& label = *labelF_[i];
        label.SetBounds(f1.Left(), below(*labelF_[i - 1], 16), label.Width(), label.Height());
    }

    const plat::Label& f2 = *labelF_[1];
    labelAut_->SetTop(below(*labelF_[6], 40));
    labelAut_->SetLeft(f2.Left() - 6 - labelAut_->Width());
    labelAutList_->SetBounds(labelAut_->Left() + labelAut_->Width() + 6, labelAut_->Top(), labelAutList_->Width(),
                             labelAutList_->Height());
}

void TFormOProgramie::Label11Click() {
    if (linksActive_ && OpenAddress) OpenAddress(kWebAddress);
}

void TFormOProgramie::Label12Click() {
    if (linksActive_ && OpenAddress) OpenAddress(kMailTo);
}

void TFormOProgramie::SetLinksActive(bool active) {
    linksActive_ = active;
    if (!labelF_[5]) return;  // the labels are made at the first show, as the flag says then
    ShowLinks();
    Layout();
}

void TFormOProgramie::ShowLinks() {
    for (int i = 5; i < 7; ++i) {
        labelF_[i]->SetFont(linksActive_ ? LinkFont() : Tahoma(13, true));
        labelF_[i]->SetCursor(linksActive_ ? plat::Cursor::HandPoint : plat::Cursor::Default);
    }
}

void TFormOProgramie::A_StopExecute() { Close(); }
