// The library of the 73 letter glyphs the scribe game builds its letter blocks from, found in the
// picture resource pack of the run's graphics set at start-up and decoded at first use.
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

    // Looks up every glyph by name + "_s" (displayMode 2, the 800x600 set) or "_b" (any other
    // mode). True only if the pack has all 73; the ones it has are usable either way.
    bool LoadGlyphs(int displayMode);

    // Exact, case-sensitive lookup; an empty or unknown name gives the first glyph ("a").
    // Before LoadGlyphs this is a record with an empty picture.
    const SGloska& FindGlyph(const std::string& name) const;

    int GlyphCount() const { return static_cast<int>(glyphs_.size()); }
    const SGloska& Glyph(int i) const;

    // The name of glyph i in table order, without a suffix.
    static const char* GlyphName(int i);

private:
    const SGloska& Decoded(size_t i) const;

    std::string suffix_;
    // Each picture is made and decoded with the glyph's first lookup: a cache, which does not
    // change what the library is.
    mutable std::vector<SGloska> glyphs_;
};

// The one glyph library of the run.
CBitmapy& Bitmapy();
