// DecodeJpeg and DecodeJpegFile of Jpeg.h.
#include <fstream>
#include <vector>

#include "gfx/Jpeg.h"
#include "gfx/JpegErrors.h"
#include "gfx/PictureLimits.h"

namespace {

// A progressive file can carry thousands of tiny scans that take minutes to decode; real
// pictures use about ten.
constexpr int kMaxScans = 500;
// Far above any picture of the program; keeps a stray huge file from being read into memory.
constexpr std::streamoff kMaxFileBytes = std::streamoff{256} << 20;

void CountScans(j_common_ptr cinfo) {
    auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (d->input_scan_number > kMaxScans) {
        auto* manager = reinterpret_cast<gfx::JpegErrorManager*>(cinfo->err);
        std::snprintf(manager->message, sizeof manager->message, "too many scans");
        std::longjmp(manager->jump, 1);
    }
}

// The libjpeg calls, kept apart from objects with destructors because a failure leaves them by
// longjmp. Each step returns false with the library's message in the manager.
class Decompressor {
public:
    Decompressor() {
        cinfo_.err = gfx::InstallJpegErrorManager(errors_);
        progress_.progress_monitor = CountScans;
    }
    ~Decompressor() {
        if (created_) jpeg_destroy_decompress(&cinfo_);
    }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    bool ReadHeader(const uint8_t* data, size_t size) {
        if (setjmp(errors_.jump)) return false;
        jpeg_create_decompress(&cinfo_);
        created_ = true;
        cinfo_.progress = &progress_;
        jpeg_mem_src(&cinfo_, data, static_cast<unsigned long>(size));
        jpeg_read_header(&cinfo_, TRUE);
        // Blue, green, red straight into the bitmap's rows; grey pictures are widened by the
        // library. The accurate integer DCT is also libjpeg-turbo's fastest SIMD path.
        cinfo_.out_color_space = JCS_EXT_BGR;
        cinfo_.dct_method = JDCT_ISLOW;
        cinfo_.do_fancy_upsampling = TRUE;
        jpeg_calc_output_dimensions(&cinfo_);
        return true;
    }

    bool IsBgr() const { return cinfo_.output_components == 3; }
    int Width() const { return static_cast<int>(cinfo_.output_width); }
    int Height() const { return static_cast<int>(cinfo_.output_height); }

    bool ReadPixels(JSAMPROW* rows) {
        if (setjmp(errors_.jump)) return false;
        jpeg_start_decompress(&cinfo_);
        while (cinfo_.output_scanline < cinfo_.output_height)
            jpeg_read_scanlines(&cinfo_, rows + cinfo_.output_scanline,
                                cinfo_.output_height - cinfo_.output_scanline);
        jpeg_finish_decompress(&cinfo_);
        return true;
    }

    const char* Message() const { return errors_.message; }

private:
    jpeg_decompress_struct cinfo_{};
    gfx::JpegErrorManager errors_;
    jpeg_progress_mgr progress_{};
    bool created_ = false;
};

bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

}  // namespace

bool DecodeJpeg(const uint8_t* data, size_t size, plat::Bitmap& out, std::string* error) {
    if (!data || size == 0) return Fail(error, "no JPEG data");
    Decompressor d;
    if (!d.ReadHeader(data, size)) return Fail(error, d.Message());
    if (!d.IsBgr()) return Fail(error, "unsupported colour space");
    if (d.Width() <= 0 || d.Height() <= 0 || !gfx::IsPictureSizeAllowed(d.Width(), d.Height()))
        return Fail(error, "picture size out of range");
    plat::Bitmap picture;
    picture.SetPixelFormat(plat::PixelFormat::Bgr24);
    picture.SetSizeForOverwrite(d.Width(), d.Height());
    std::vector<JSAMPROW> rows(static_cast<size_t>(d.Height()));
    for (int y = 0; y < d.Height(); ++y) rows[y] = picture.ScanLine(y);
    if (!d.ReadPixels(rows.data())) return Fail(error, d.Message());
    out.TakeFrom(picture);
    return true;
}

bool DecodeJpegFile(const std::string& path, plat::Bitmap& out, std::string* error) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return Fail(error, "cannot open " + path);
    const std::streamoff size = file.tellg();
    if (size <= 0 || size > kMaxFileBytes) return Fail(error, "unusable file size: " + path);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), size)) return Fail(error, "cannot read " + path);
    std::string why;
    if (!DecodeJpeg(bytes.data(), bytes.size(), out, &why)) return Fail(error, why + ": " + path);
    return true;
}
