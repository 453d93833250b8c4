// A picture of the picture pack that is decoded at its first use: controls sit on forms a run
// may never show, and most show only some of their pictures.
#pragma once

#include <string>
#include <utility>

#include "platform/Bitmap.h"

class LazyPackPicture {
public:
    explicit LazyPackPicture(std::string name) : name_(std::move(name)) {}
    LazyPackPicture(const LazyPackPicture&) = delete;
    LazyPackPicture& operator=(const LazyPackPicture&) = delete;

    // The decoded picture; one the pack cannot supply stays empty, which draws nothing.
    const plat::Bitmap& Get() const;

private:
    std::string name_;
    mutable bool decoded_ = false;
    mutable plat::Bitmap picture_;
};
