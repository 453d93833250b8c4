// A braking motion: a value travels from a start to a target in a fixed number of steps that
// shrink quadratically, so a letter flying into a slot or back home slows down as it arrives.
#pragma once

class CHamowanie {
public:
    // An n of 0 or less counts as 1 (the target at once).
    void Start(float start, float target, int n);
    // The next value; the target from the last step on.
    float Next();

    // A motion value as a pixel position: plus 0.5, truncated towards zero.
    static int ToPixel(float value) { return static_cast<int>(value + 0.5f); }

private:
    float target_ = 0.0f;
    float k_ = 0.0f;
    int n_ = 1;
    int remaining_ = 1;
};
