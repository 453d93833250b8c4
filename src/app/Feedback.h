// The voices that answer the child (praise, gentle error, a word spoken), the text of a game's
// duration, and the loader of interface pictures. Free functions without state of their own.
#pragma once

#include <stdexcept>
#include <string>

namespace plat {
class Bitmap;
}

// Kinds of feedback as the games pass them; kind 3 is a second name for praise.
inline constexpr int kFeedbackPraise = 0;
inline constexpr int kFeedbackError = 1;
inline constexpr int kFeedbackPraiseToo = 3;

// Plays one of five voices of the kind's pool, drawn with the runtime generator. With wait set it
// returns after the voice and a further 500 ms. False (and silence) for a missing file or an
// unknown kind.
bool PlayFeedback(int kind, bool wait);

// Plays the word's own recording, or else "Data/Smd/<name>.pw"; false when there is no file. No
// pause after it.
bool PlayWordFile(const std::string& name, bool wait);

// "2 min 5 s" for 125; hours are not split off.
std::string FormatGameTime(int seconds);

// Raised by LoadJpegBitmap when the file is missing or cannot be decoded.
class CBladJpeg : public std::runtime_error {
public:
    explicit CBladJpeg(const std::string& path);
    std::string Path;
};

// Decodes the JPEG file into the bitmap (24 bits, the picture's own size). On failure throws
// CBladJpeg and leaves the bitmap exactly as it was.
void LoadJpegBitmap(plat::Bitmap& bitmap, const std::string& path);
// Throws CBladJpeg when the file is not there. A form that decodes its pictures when first shown
// checks them with this when it is made, so a missing one still ends start-up.
void RequirePictureFile(const std::string& path);
