#include "gfx/JpegErrors.h"

#include <jerror.h>

namespace gfx {

namespace {

[[noreturn]] void Fail(j_common_ptr cinfo) {
    auto* manager = reinterpret_cast<JpegErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, manager->message);
    std::longjmp(manager->jump, 1);
}

// Warnings about metadata the program does not use; the picture itself is intact.
bool IsHarmlessWarning(int code) { return code == JWRN_JFIF_MAJOR || code == JWRN_BOGUS_ICC; }

void OnMessage(j_common_ptr cinfo, int level) {
    if (level < 0 && !IsHarmlessWarning(cinfo->err->msg_code)) Fail(cinfo);
}

void Silent(j_common_ptr) {}

}  // namespace

jpeg_error_mgr* InstallJpegErrorManager(JpegErrorManager& manager) {
    jpeg_error_mgr* err = jpeg_std_error(&manager.base);
    err->error_exit = Fail;
    err->emit_message = OnMessage;
    err->output_message = Silent;
    return err;
}

}  // namespace gfx
