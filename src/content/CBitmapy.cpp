#include "content/CBitmapy.h"

#include "gfx/ResourcePack.h"
#include "platform/Bitmap.h"

namespace {

// Table order matters: the scribe game and the pack generator rely on the indices.
constexpr const char* kGlyphNames[CBitmapy::kLiczbaGlosek] = {
    // 0 to 43: plain letters
    "a", "aa", "b", "c", "cc", "cz", "ch", "d", "dz", "dzz", "dzzz", "dzi", "e", "ee", "f", "g",
    "h", "i", "j", "k", "l", "ll", "m", "n", "nn", "o", "oo", "p", "r", "rz", "s", "ss", "sz", "t",
    "u", "w", "x", "y", "z", "zz", "zzz", "zi", "si", "ci",
    // 44 to 70: red variants for the practised phoneme
    "s_red", "z_red", "c_red", "dz_red", "sz_red", "zz_red", "rz_red", "cz_red", "dzz_red",
    "ss_red", "zzz_red", "cc_red", "dzzz_red", "r_red", "l_red", "i_red", "j_red", "k_red",
    "g_red", "p_red", "b_red", "t_red", "d_red", "si_red", "zi_red", "ci_red", "dzi_red",
    // 71 and 72
    "ni", "ni_red",
};

constexpr int kMode800 = 2;

}  // namespace

CBitmapy::SGloska::SGloska() = default;
CBitmapy::SGloska::~SGloska() = default;
CBitmapy::SGloska::SGloska(SGloska&&) noexcept = default;
CBitmapy::SGloska& CBitmapy::SGloska::operator=(SGloska&&) noexcept = default;

CBitmapy::CBitmapy() = default;
CBitmapy::~CBitmapy() = default;

const char* CBitmapy::GlyphName(int i) {
    return i >= 0 && i < kLiczbaGlosek ? kGlyphNames[i] : "";
}

bool CBitmapy::LoadGlyphs(int displayMode) {
    suffix_ = displayMode == kMode800 ? "_s" : "_b";
    glyphs_.clear();
    glyphs_.resize(kLiczbaGlosek);
    bool all = true;
    for (int i = 0; i < kLiczbaGlosek; ++i) {
        SGloska& glyph = glyphs_[static_cast<size_t>(i)];
        glyph.Name = kGlyphNames[i];
        // One missing glyph fails the load, but the rest are still there.
        if (!PackHasPicture(glyph.Name + suffix_)) all = false;
    }
    return all;
}

// Only the scribe game draws glyphs, so each is decoded when it is first asked for rather than
// at start-up. One that cannot be decoded stays an empty picture, which draws nothing.
const CBitmapy::SGloska& CBitmapy::Decoded(size_t i) const {
    SGloska& glyph = glyphs_.at(i);
    if (!glyph.Picture) {
        glyph.Picture = std::make_unique<plat::Bitmap>();
        OtworzBMP(glyph.Name + suffix_, *glyph.Picture);
    }
    return glyph;
}

const CBitmapy::SGloska& CBitmapy::Glyph(int i) const { return Decoded(static_cast<size_t>(i)); }

const CBitmapy::SGloska& CBitmapy::FindGlyph(const std::string& name) const {
    if (glyphs_.empty()) {
        // Nothing loaded yet: an empty picture under the first name rather than no record.
        static const SGloska kNone = [] {
            SGloska none;
            none.Name = kGlyphNames[0];
            none.Picture = std::make_unique<plat::Bitmap>();
            return none;
        }();
        return kNone;
    }
    for (size_t i = 0; i < glyphs_.size(); ++i)
        if (glyphs_[i].Name == name) return Decoded(i);
    return Decoded(0);
}

CBitmapy& Bitmapy() {
    static CBitmapy library;
    return library;
}
