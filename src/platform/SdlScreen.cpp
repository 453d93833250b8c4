#include "platform/SdlScreen.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

#include "platform/Bitmap.h"

namespace plat {

namespace {

SDL_Rect ToSdl(const Rect& r) { return SDL_Rect{r.Left, r.Top, r.Width(), r.Height()}; }

bool IsFourByteBgrx(Uint32 format) {
    return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

// Our Bgr24 rows into 32-bit pixels stored blue, green, red, alpha: the usual X11 surface. SDL's
// general converter goes pixel by pixel through the format's masks, which a diver frame of the
// whole screen would feel.
void CopyBgr24ToBgrx(const uint8_t* src, int srcStride, uint8_t* dst, int dstStride, int width, int height) {
    for (int y = 0; y < height; ++y) {
        const uint8_t* s = src + static_cast<ptrdiff_t>(y) * srcStride;
        uint8_t* d = dst + static_cast<ptrdiff_t>(y) * dstStride;
        for (int x = 0; x < width; ++x) {
            d[4 * x] = s[3 * x];
            d[4 * x + 1] = s[3 * x + 1];
            d[4 * x + 2] = s[3 * x + 2];
            d[4 * x + 3] = 0xFF;
        }
    }
}

// The window's own surface: the changed rectangles are converted into it and only they are sent
// to the display. Nothing is scaled, so window pixels are screen pixels.
class WindowSurfaceScreen : public SdlScreen {
public:
    explicit WindowSurfaceScreen(SDL_Window* window) : window_(window) {}

    void Present(const Bitmap& screen, const std::vector<Rect>& changed) override {
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        if (!surface) return;
        const Rect area{0, 0, std::min(screen.Width(), surface->w), std::min(screen.Height(), surface->h)};
        // A new surface (the first, or one made after a resize) holds nothing yet: send it all.
        const bool fresh = surface != surface_ || surface->w != size_.Width || surface->h != size_.Height;
        surface_ = surface;
        size_ = Size{surface->w, surface->h};
        if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
        std::vector<SDL_Rect> sent;
        if (fresh) {
            SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
            Copy(screen, area, *surface);
            sent.push_back(SDL_Rect{0, 0, surface->w, surface->h});
        } else {
            for (const Rect& c : changed) {
                const Rect r = c.Intersect(area);
                if (r.IsEmpty()) continue;
                Copy(screen, r, *surface);
                sent.push_back(ToSdl(r));
            }
        }
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
        if (!sent.empty()) SDL_UpdateWindowSurfaceRects(window_, sent.data(), static_cast<int>(sent.size()));
    }

    Point WindowToScreen(int x, int y) const override { return Point{x, y}; }

private:
    static void Copy(const Bitmap& screen, const Rect& r, SDL_Surface& surface) {
        if (r.IsEmpty()) return;
        const uint8_t* src = screen.ScanLine(r.Top) + r.Left * 3;
        const int bpp = surface.format->BytesPerPixel;
        uint8_t* dst = static_cast<uint8_t*>(surface.pixels) + static_cast<ptrdiff_t>(r.Top) * surface.pitch + r.Left * bpp;
        if (IsFourByteBgrx(surface.format->format)) {
            CopyBgr24ToBgrx(src, screen.Stride(), dst, surface.pitch, r.Width(), r.Height());
            return;
        }
        SDL_ConvertPixels(r.Width(), r.Height(), SDL_PIXELFORMAT_BGR24, src, screen.Stride(), surface.format->format,
                          dst, surface.pitch);
    }

    SDL_Window* window_;
    SDL_Surface* surface_ = nullptr;
    Size size_;
};

// A window larger than the big set: the renderer scales the screen up smoothly with its aspect
// kept (black bars at the sides that are left) and maps window pixels back to the set's.
class ScaledTextureScreen : public SdlScreen {
public:
    ~ScaledTextureScreen() override {
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
    }

    bool Open(SDL_Window* window, Size screen) {
        renderer_ = SDL_CreateRenderer(window, -1, 0);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) return false;
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        // The window stands for a screen of this size, whatever the desktop makes of it.
        SDL_RenderSetLogicalSize(renderer_, screen.Width, screen.Height);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_BGR24, SDL_TEXTUREACCESS_STREAMING, screen.Width,
                                     screen.Height);
        screen_ = screen;
        return texture_ != nullptr;
    }

    void Present(const Bitmap& screen, const std::vector<Rect>& changed) override {
        const Rect whole{0, 0, screen_.Width, screen_.Height};
        for (const Rect& c : changed) {
            const Rect r = c.Intersect(whole);
            if (r.IsEmpty()) continue;
            const SDL_Rect area = ToSdl(r);
            SDL_UpdateTexture(texture_, &area, screen.ScanLine(r.Top) + r.Left * 3, screen.Stride());
        }
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
    }

    Point WindowToScreen(int x, int y) const override {
        float lx = 0, ly = 0;
        SDL_RenderWindowToLogical(renderer_, x, y, &lx, &ly);
        return Point{static_cast<int>(lx), static_cast<int>(ly)};
    }

private:
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    Size screen_;
};

}  // namespace

std::unique_ptr<SdlScreen> SdlScreen::Create(SDL_Window* window, Size screen, bool scaled, std::string* error) {
    if (!scaled) {
        // Otherwise SDL opens a GL context just to ask the driver's vendor, and keeps a software
        // GL stack (tens of megabytes) mapped on most machines. A user may still ask for it.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        return std::make_unique<WindowSurfaceScreen>(window);
    }
    auto texture = std::make_unique<ScaledTextureScreen>();
    if (texture->Open(window, screen)) return texture;
    if (error) *error = std::string("nie można utworzyć powiększonego ekranu (") + SDL_GetError() + ")";
    return nullptr;
}

}  // namespace plat
