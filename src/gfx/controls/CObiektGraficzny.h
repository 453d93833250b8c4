// A named picture at a position that can be drawn, and whose background can be saved and put
// back; the main menu's captions are such objects.
#pragma once

#include <memory>
#include <string>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"

class CObiektGraficzny {
public:
    // Loads the picture by name at (0, 0). A picture the pack cannot supply leaves an empty
    // object; any other failure raises CBlad code 1.
    explicit CObiektGraficzny(const std::string& name);
    ~CObiektGraficzny();
    CObiektGraficzny(const CObiektGraficzny&) = delete;
    CObiektGraficzny& operator=(const CObiektGraficzny&) = delete;

    void SetPosition(int x, int y);
    int GetX() const { return x_; }
    int GetY() const { return y_; }
    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }

    // Plain copy of the picture at the position.
    void Draw(plat::Canvas& canvas) const;
    // Keeps a copy of the canvas under the object (its size, at its position). A failure frees
    // both pictures and raises CBlad code 1.
    void SaveBackground(plat::Canvas& canvas);
    // Puts the saved background back; does nothing while none has been saved.
    void RestoreBackground(plat::Canvas& canvas) const;
    bool HasBackground() const { return background_ != nullptr; }

private:
    int x_ = 0;
    int y_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::unique_ptr<plat::Bitmap> picture_;
    std::unique_ptr<plat::Bitmap> background_;
};
