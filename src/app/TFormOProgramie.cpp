#include "app/TFormOProgramie.h"

#include <exception>

#include "app/CDisplay.h"
#include "app/Feedback.h"
#include "app/PolishTypesetting.h"
#include "gfx/CBlad.h"
#include "platform/Application.h"
#include "platform/Desktop.h"
#include "platform/Keys.h"

namespace {

// The texts of this edition: ours, and only constants. The licence is the one the package's
// copyright file states.
constexpr const char* kRights1 = "© 2026 Mowiaki. Program własnościowy: wszelkie prawa zastrzeżone.";
constexpr const char* kRights2 = "Gry logopedyczne dla dzieci: głoski syczące, szumiące i ciszące.";
// This edition has no catalogue number: its label stays empty and hidden.
constexpr const char* kCatalogueNumber = "";
constexpr const char* kContact = "Kontakt:";
constexpr const char* kFilesHeading = "Pliki programu:";
constexpr const char* kAuthorsHeading = "Autorzy programu:";
constexpr const char* kAuthors =
    "Mowiaki. Obrazki słów: Noto Emoji, Fluent Emoji, OpenMoji i Twemoji; głosy: eSpeak NG; "
    "licencje w pliku copyright pakietu.";
constexpr const char* kEllipsis = "…";

// The panel of the background picture, drawn for the 800 x 600 set and scaled with the set.
constexpr plat::Rect kPanel800 = plat::Rect{210, 170, 590, 550};
// Text keeps this far from the panel's rounded sides, in 800 x 600 pixels.
constexpr int kInset = 16;
constexpr int kIndent = 12;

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
    labelPrawa1_ = make(KeepShortWordsWithNext(kRights1), Tahoma(11, false));
    labelPrawa2_ = make(KeepShortWordsWithNext(kRights2), Tahoma(11, false));
    labelIsbn_ = make(kCatalogueNumber, Tahoma(11, false));
    labelIsbn_->SetVisible(false);
    labelKontakt_ = make(kContact, Tahoma(11, false));
    labelPliki_ = make(kFilesHeading, Tahoma(11, false));
    for (int i = 0; i < kFolderLines; ++i) labelF_[i] = make("", Tahoma(11, false));
    labelF_[5] = make(kWebAddress, LinkFont());
    labelF_[6] = make(kMailAddress, LinkFont());
    ShowLinks();
    labelF_[5]->OnClick = [this] { Label11Click(); };
    labelF_[6]->OnClick = [this] { Label12Click(); };
    labelAut_ = make(kAuthorsHeading, Tahoma(11, false));
    // Wraps within the panel's width, as many lines as it takes.
    labelAutList_ = make("", Tahoma(11, true));
    labelAutList_->SetWordWrap(true);
    labelAutList_->SetBounds(0, 0, Panel().Width() - 2 * Scaled(kInset) - Scaled(kIndent), 0);
    labelAutList_->SetCaption(KeepShortWordsWithNext(kAuthors));
    ShowFolders();
}

int TFormOProgramie::Scaled(int pixels800) const { return pixels800 * Display().SetWidth / 800; }

plat::Rect TFormOProgramie::Panel() const {
    const CDisplay& d = Display();
    const plat::Rect p = kPanel800;
    return plat::Rect{d.OffsetX + Scaled(p.Left), d.OffsetY + Scaled(p.Top), d.OffsetX + Scaled(p.Right),
                      d.OffsetY + Scaled(p.Bottom)};
}

void TFormOProgramie::SetFolders(std::vector<Folder> folders) {
    folders_ = std::move(folders);
    if (!labelF_[0]) return;  // the labels are made at the first show, with the folders then
    ShowFolders();
    Layout();
}

void TFormOProgramie::ShowFolders() {
    labelPliki_->SetVisible(!folders_.empty());
    for (size_t i = 0; i < kFolderLines; ++i) {
        plat::Label& line = *labelF_[i];
        line.SetVisible(i < folders_.size());
        if (i < folders_.size())
            FitToPanel(line, folders_[i]);
        else
            line.SetCaption("");
    }
}

// "nagrania głosu: /home/…/Nagrane": a path too long for the panel keeps its end, which says most.
void TFormOProgramie::FitToPanel(plat::Label& label, const Folder& folder) {
    const int room = Panel().Width() - 2 * Scaled(kInset) - Scaled(kIndent);
    const std::string path = folder.Path.string();
    size_t cut = 0;
    label.SetCaption(folder.Name + ": " + path);
    while (label.Width() > room && cut < path.size()) {
        do ++cut;
        while (cut < path.size() && (static_cast<unsigned char>(path[cut]) & 0xC0) == 0x80);  // whole characters
        label.SetCaption(folder.Name + ": " + kEllipsis + path.substr(cut));
    }
}

// Down the panel: the version and the licence centred, then each heading at the panel's left
// with its lines indented under it: the contact links, the folders, the authors.
void TFormOProgramie::Layout() {
    if (!labelAutList_) return;  // a resize while the labels are being built
    const CDisplay& d = Display();
    const int centre = d.OffsetX + d.SetWidth / 2;
    const int left = Panel().Left + Scaled(kInset), indented = left + Scaled(kIndent);
    auto placeCentred = [centre](plat::Label& label, int top) {
        label.SetBounds(centre - label.Width() / 2, top, label.Width(), label.Height());
    };
    auto place = [](plat::Label& label, int x, int top) { label.SetBounds(x, top, label.Width(), label.Height()); };
    auto below = [this](const plat::Label& label, int gap) { return label.Top() + Scaled(gap); };

    // The version and the licence lines keep their places of old in both sets.
    placeCentred(*labelVer_, d.OffsetY + d.SetHeight / 4 + 35);
    placeCentred(*labelPrawa1_, labelVer_->Top() + 24);
    placeCentred(*labelPrawa2_, labelPrawa1_->Top() + 14);
    placeCentred(*labelIsbn_, labelPrawa2_->Top() + 14);

    place(*labelKontakt_, left, below(*labelPrawa2_, 30));
    place(*labelF_[5], indented, below(*labelKontakt_, 15));
    place(*labelF_[6], indented, below(*labelF_[5], 15));

    const plat::Label* above = labelF_[6].get();
    if (!folders_.empty()) {
        place(*labelPliki_, left, below(*above, 22));
        above = labelPliki_.get();
        for (size_t i = 0; i < folders_.size() && i < kFolderLines; ++i) {
            place(*labelF_[i], indented, below(*above, i == 0 ? 15 : 14));
            above = labelF_[i].get();
        }
    }
    place(*labelAut_, left, below(*above, 22));
    place(*labelAutList_, indented, below(*labelAut_, 15));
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
        labelF_[i]->SetFont(linksActive_ ? LinkFont() : Tahoma(11, true));
        labelF_[i]->SetCursor(linksActive_ ? plat::Cursor::HandPoint : plat::Cursor::Default);
    }
}

void TFormOProgramie::A_StopExecute() { Close(); }
