#include "render/images/jpeg.h"

#include <csetjmp>
#include <cstdio>

// libjpeg's headers need <cstdio> before them.
#include <jerror.h>
#include <jpeglib.h>

namespace render::images {
namespace {

/// Each scan of a progressive file passes over the whole picture, and a few bytes buy one.
constexpr int kMaxScans = 64;

/// libjpeg leaves a failed call by a long jump. The functions that can be left so hold nothing that needs a
/// destructor.
class Decoder {
public:
    Decoder() {
        state_.err = jpeg_std_error(&errors_);
        state_.client_data = this;
        errors_.error_exit = fail;
        errors_.emit_message = fail_on_lost_data;
        progress_.progress_monitor = fail_on_too_many_scans;
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder() { jpeg_destroy_decompress(&state_); }

    bool read_header(base::ByteView file) {
        if (setjmp(escape_)) return false;
        jpeg_create_decompress(&state_);
        state_.progress = &progress_;
        jpeg_mem_src(&state_, file.data(), file.size());
        jpeg_read_header(&state_, TRUE);
        return true;
    }

    bool read_pixels(Picture& picture) {
        if (setjmp(escape_)) return false;
        state_.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&state_);
        while (state_.output_scanline < picture.height) {
            JSAMPROW row = &picture.rgba[std::size_t{state_.output_scanline} * picture.width * 4];
            jpeg_read_scanlines(&state_, &row, 1);
        }
        return true;
    }

    std::uint32_t width() const { return state_.image_width; }
    std::uint32_t height() const { return state_.image_height; }
    std::unexpected<std::string> failure() const { return base::fail(std::string("jpeg: ") + message_); }

private:
    static Decoder& owner(j_common_ptr state) { return *static_cast<Decoder*>(state->client_data); }

    [[noreturn]] static void fail(j_common_ptr state) {
        state->err->format_message(state, owner(state).message_);
        std::longjmp(owner(state).escape_, 1);
    }

    // libjpeg only warns of these, and fills in grey.
    static void fail_on_lost_data(j_common_ptr state, int /*level*/) {
        const int code = state->err->msg_code;
        if (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER || code == JWRN_HUFF_BAD_CODE ||
            code == JWRN_MUST_RESYNC) {
            fail(state);
        }
    }

    static void fail_on_too_many_scans(j_common_ptr state) {
        Decoder& self = owner(state);
        if (self.state_.input_scan_number <= kMaxScans) return;
        std::snprintf(self.message_, sizeof self.message_, "too many scans");
        std::longjmp(self.escape_, 1);
    }

    jpeg_decompress_struct state_{};
    jpeg_error_mgr errors_{};
    jpeg_progress_mgr progress_{};
    std::jmp_buf escape_{};
    char message_[JMSG_LENGTH_MAX]{};
};

}  // namespace

base::Result<Picture> decode_jpeg(base::ByteView file) {
    Decoder decoder;
    if (!decoder.read_header(file)) return decoder.failure();
    Picture picture = TRY(blank_picture(decoder.width(), decoder.height()));
    if (!decoder.read_pixels(picture)) return decoder.failure();
    return picture;
}

}  // namespace render::images
