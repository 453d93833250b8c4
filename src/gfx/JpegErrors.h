// The error manager our JPEG code gives libjpeg: a fatal error, or a warning that the image data
// is damaged (a truncated file gives one), jumps back to the caller's setjmp instead of ending
// the process; nothing is ever printed.
#pragma once

#include <csetjmp>
#include <cstdio>
#include <string>

#include <jpeglib.h>

namespace gfx {

struct JpegErrorManager {
    jpeg_error_mgr base{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = {};
};

// Installs the handlers on the manager and returns it for cinfo.err.
jpeg_error_mgr* InstallJpegErrorManager(JpegErrorManager& manager);

}  // namespace gfx
