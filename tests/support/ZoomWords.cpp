/*
 * Builds a CZoom::Words whose callbacks each append one text line to the caller's log; the picture
 * callback also returns a new w-by-h bitmap filled with the given colour.
 */
#include "support/ZoomWords.h"

#include <memory>

namespace testsupport {

CZoom::Words LoggedZoomWords(std::vector<std::string>& log, plat::Colour colour) {
    CZoom::Words words;
    // The lambdas hold log by reference, so the vector must outlive the returned Words. A call for
    // "kot" at 200 by 150 logs "picture kot 200x150".
    words.LargePicture = [&log, colour](const std::string& name, int w, int h) {
        log.push_back("picture " + name + " " + std::to_string(w) + "x" + std::to_string(h));
        auto picture = std::make_unique<plat::Bitmap>(w, h);
        picture->GetCanvas().BrushColour = colour;
        picture->GetCanvas().FillRect(plat::Rect{0, 0, w, h});
        return picture;
    };
    words.Say = [&log](const std::string& name) { log.push_back("say " + name); };
    words.Pause = [&log](int ms) { log.push_back("pause " + std::to_string(ms)); };
    return words;
}

}  // namespace testsupport
