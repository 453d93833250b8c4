// How the composed screen reaches the SDL window. A window that shows the screen pixel for pixel
// takes the changed rectangles straight into its own surface (shared memory on X11), with no GPU
// context and no driver loaded; only a window scaled up from the big set goes through a renderer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Geometry.h"

struct SDL_Window;

namespace plat {

class Bitmap;

class SdlScreen {
public:
    virtual ~SdlScreen() = default;

    // Null (with the reason) when the window cannot show a screen of this size. The screen is
    // scaled when it differs from the window's size.
    static std::unique_ptr<SdlScreen> Create(SDL_Window* window, Size screen, bool scaled, std::string* error);

    // Uploads the changed rectangles of a Bgr24 screen and shows them.
    virtual void Present(const Bitmap& screen, const std::vector<Rect>& changed) = 0;
    // A point in window pixels as a point of the screen the program sees.
    virtual Point WindowToScreen(int x, int y) const = 0;
};

}  // namespace plat
