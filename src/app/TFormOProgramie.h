// The about form: a full-screen picture with the program's version, its licence, its web and
// e-mail links, the folders where it keeps its files, the authors, a logo and a stop button, all
// inside the background's panel. Esc closes it.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gfx/controls/CPrzyciskP.h"
#include "platform/Action.h"
#include "platform/Bitmap.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"

class TFormOProgramie : public plat::Form {
public:
    static constexpr const char* kVersion = "Mowiaki 1.0";
    // The addresses the package names as the program's home page and its copyright holder's.
    static constexpr const char* kWebAddress = "https://mowiaki.pl/";
    static constexpr const char* kMailAddress = "kontakt@mowiaki.pl";
    // A fixed subject naming the program; only constants ever reach the desktop handler.
    static constexpr const char* kMailTo = "mailto:kontakt@mowiaki.pl?subject=Mowiaki%201.0";

    // One of the places the program keeps its files, as its help lists them.
    struct Folder {
        std::string Name;  // "statystyki gier"
        std::filesystem::path Path;
    };
    static constexpr int kFolderLines = 5;

    // Covers the screen with the background of the graphics set in use. A missing background
    // leaves it black; a missing logo or any other failure raises CBlad code 1.
    TFormOProgramie();
    ~TFormOProgramie() override;

    // Opens the web address (Label11Click) or a new e-mail (Label12Click).
    void Label11Click();
    void Label12Click();
    // The folders shown in lines 1 to 5 (any beyond them are left out); a path too long for the
    // panel loses its beginning to "…".
    void SetFolders(std::vector<Folder> folders);
    // The background's panel, which holds every text of the form.
    plat::Rect Panel() const;
    // In the child-proof mode nothing may open over the game: the addresses are plain text then.
    void SetLinksActive(bool active);
    bool LinksActive() const { return linksActive_; }
    // Hands an address to the desktop; tests replace it to watch what would open.
    std::function<bool(const std::string&)> OpenAddress;

    plat::Action A_Stop;

    plat::Label& LabelVer() { return *labelVer_; }
    plat::Label& LabelPrawa1() { return *labelPrawa1_; }
    plat::Label& LabelPrawa2() { return *labelPrawa2_; }
    plat::Label& LabelISBN() { return *labelIsbn_; }
    plat::Label& LabelKontakt() { return *labelKontakt_; }
    plat::Label& LabelPliki() { return *labelPliki_; }
    // n from 1 to 7: the folders of the program's files (1 to 5), web (6), e-mail (7).
    plat::Label& LabelF(int n) { return *labelF_.at(n - 1); }
    plat::Label& LabelAut() { return *labelAut_; }
    plat::Label& LabelAutList() { return *labelAutList_; }
    plat::Image& imgLogo() { return *logo_; }
    CPrzyciskP& StopButton() { return *stopButton_; }

private:
    void A_StopExecute();
    static std::string LogoPath();
    void BuildScreen();
    void BuildLabels();
    void ShowLinks();
    void ShowFolders();
    void FitToPanel(plat::Label& label, const Folder& folder);
    // A length of the 800 x 600 set in the set in use.
    int Scaled(int pixels800) const;
    void Layout();
    void CoverScreen();

    plat::Bitmap background_;
    std::unique_ptr<plat::Image> logo_;
    std::unique_ptr<plat::Label> labelVer_;
    std::unique_ptr<plat::Label> labelPrawa1_;
    std::unique_ptr<plat::Label> labelPrawa2_;
    std::unique_ptr<plat::Label> labelIsbn_;
    std::unique_ptr<plat::Label> labelKontakt_;
    std::unique_ptr<plat::Label> labelPliki_;
    std::array<std::unique_ptr<plat::Label>, 7> labelF_;
    std::unique_ptr<plat::Label> labelAut_;
    std::unique_ptr<plat::Label> labelAutList_;
    std::unique_ptr<CPrzyciskP> stopButton_;
    std::vector<Folder> folders_;
    bool linksActive_ = true;
};
