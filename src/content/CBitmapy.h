// The library of the 73 letter glyphs the scribe game builds its letter blocks from, loaded once
// at start-up from the picture resource pack of the run's graphics set.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace plat {
class Bitmap;
}

class CBitmapy {
public:
    static constexpr int kLiczbaGlosek = 73;

    struct SGloska {
        SGloska();
        ~SGloska();
        SGloska(SGloska&&) noexcept;
        SGloska& operator=(SGloska&&) noexcept;

        std::string Name;
        // Owned by the library; callers only borrow the pointer.
        std::unique_ptr<plat::Bitmap> Picture;
    };

    CBitmapy();
    ~CBitmapy();
    CBitmapy(const CBitmapy&) = delete;
    CBitmapy& operator=(const CBitmapy&) = delete;

    // Loads every glyph by name + "_s" (displayMode 2, the 800x600 set) or "_b" (any other mode).
    // True only if all 73 loaded; the ones that loaded stay loaded either way.
    bool LoadGlyphs(int displayMode);

    // Exact, case-sensitive lookup; an empty or unknown name gives the first glyph ("a").
    // Before LoadGlyphs this is a record with an empty picture.
    const SGloska& FindGlyph(const std::string& name) const;

    int GlyphCount() const { return static_cast<int>(glyphs_.size()); }
    const SGloska& Glyph(int i) const { return glyphs_.at(static_cast<size_t>(i)); }

    // The name of glyph i in table order, without a suffix.
    static const char* GlyphName(int i);

private:
    std::vector<SGloska> glyphs_;
};

// The one glyph library of the run.
CBitmapy& Bitmapy();
