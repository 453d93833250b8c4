// A rectangle the form draws into through OnPaint; GetCanvas() is the form canvas moved to the box.
#pragma once

#include <functional>

#include "platform/Control.h"

namespace plat {

class PaintBox : public Control {
public:
    explicit PaintBox(Form& owner);

    std::function<void()> OnPaint;

protected:
    void Paint(Canvas& canvas) override;
};

}  // namespace plat
