// EncodeJpeg of Jpeg.h.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "gfx/Jpeg.h"
#include "gfx/JpegErrors.h"

namespace {

// The libjpeg calls, kept apart from objects with destructors (a failure leaves by longjmp).
class Compressor {
public:
    Compressor() { cinfo_.err = gfx::InstallJpegErrorManager(errors_); }
    ~Compressor() {
        if (created_) jpeg_destroy_compress(&cinfo_);
        std::free(buffer_);
    }
    Compressor(const Compressor&) = delete;
    Compressor& operator=(const Compressor&) = delete;

    // rows: one pointer per row in the given input layout (3-byte BGR or 4-byte BGRX).
    bool Compress(JSAMPROW* rows, int width, int height, bool fourBytes, int quality) {
        if (setjmp(errors_.jump)) return false;
        jpeg_create_compress(&cinfo_);
        created_ = true;
        jpeg_mem_dest(&cinfo_, &buffer_, &size_);
        cinfo_.image_width = static_cast<JDIMENSION>(width);
        cinfo_.image_height = static_cast<JDIMENSION>(height);
        cinfo_.input_components = fourBytes ? 4 : 3;
        cinfo_.in_color_space = fourBytes ? JCS_EXT_BGRX : JCS_EXT_BGR;
        jpeg_set_defaults(&cinfo_);
        jpeg_set_quality(&cinfo_, quality, TRUE);
        // Full-resolution colour: sprite pairs derive their alpha from exact colour differences.
        for (int c = 0; c < cinfo_.num_components; ++c)
            cinfo_.comp_info[c].h_samp_factor = cinfo_.comp_info[c].v_samp_factor = 1;
        cinfo_.optimize_coding = TRUE;
        cinfo_.dct_method = JDCT_ISLOW;
        jpeg_start_compress(&cinfo_, TRUE);
        while (cinfo_.next_scanline < cinfo_.image_height)
            jpeg_write_scanlines(&cinfo_, rows + cinfo_.next_scanline,
                                 cinfo_.image_height - cinfo_.next_scanline);
        jpeg_finish_compress(&cinfo_);
        return true;
    }

    std::vector<uint8_t> Bytes() const { return std::vector<uint8_t>(buffer_, buffer_ + size_); }

private:
    jpeg_compress_struct cinfo_{};
    gfx::JpegErrorManager errors_;
    unsigned char* buffer_ = nullptr;  // grown by the library with malloc; freed here
    unsigned long size_ = 0;
    bool created_ = false;
};

}  // namespace

std::vector<uint8_t> EncodeJpeg(const plat::Bitmap& bitmap, int quality) {
    if (bitmap.Empty()) return {};
    const int w = bitmap.Width(), h = bitmap.Height();
    const plat::PixelFormat format = bitmap.Format();
    const bool fourBytes = format == plat::PixelFormat::Bgrx32 || format == plat::PixelFormat::None;
    // Paletted rows are expanded to BGR first; the others are handed over as they are.
    std::vector<uint8_t> expanded;
    if (format == plat::PixelFormat::Grey8) {
        expanded.resize(static_cast<size_t>(w) * h * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const plat::Colour c = bitmap.Palette()[bitmap.ScanLine(y)[x]];
                uint8_t* p = &expanded[(static_cast<size_t>(y) * w + x) * 3];
                p[0] = static_cast<uint8_t>(plat::BlueOf(c));
                p[1] = static_cast<uint8_t>(plat::GreenOf(c));
                p[2] = static_cast<uint8_t>(plat::RedOf(c));
            }
    }
    std::vector<JSAMPROW> rows(static_cast<size_t>(h));
    for (int y = 0; y < h; ++y)
        rows[y] = expanded.empty() ? const_cast<JSAMPROW>(bitmap.ScanLine(y))
                                   : &expanded[static_cast<size_t>(y) * w * 3];
    Compressor c;
    if (!c.Compress(rows.data(), w, h, fourBytes, std::clamp(quality, 1, 100))) return {};
    return c.Bytes();
}
