#include "dod/binary/decompressor.h"

#include <cstdint>
#include <optional>

#include <lz4.h>
#include <zstd.h>
#include <zstd_errors.h>

#include "base/byte_reader.h"
#include "base/fatal.h"
#include "base/saturate.h"

namespace dod::binary {
namespace {

/// A length of 15 goes on in further bytes, for as long as they are 255.
std::optional<std::uint64_t> take_lz4_length(base::ByteReader& block, unsigned nibble) {
    std::uint64_t length = nibble;
    for (bool more = nibble == 15; more;) {
        const std::uint8_t byte = TRY_OR(std::nullopt, block.read<std::uint8_t>());
        length += byte;
        more = byte == 255;
    }
    return length;
}

/// How many bytes a block really makes, so that the claim of the file never sizes a buffer. This also refuses
/// a match offset of 0, which the library lets through.
std::optional<std::uint64_t> measure_lz4(base::ByteReader block) {
    constexpr unsigned kShortestMatch = 4;
    for (std::uint64_t size = 0;;) {
        const std::uint8_t token = TRY_OR(std::nullopt, block.read<std::uint8_t>());
        const std::uint64_t literals = TRY_OR(std::nullopt, take_lz4_length(block, token >> 4));
        if (!block.take(literals)) return std::nullopt;
        size += literals;
        if (block.empty()) return size;

        const std::uint16_t offset = TRY_OR(std::nullopt, block.read<std::uint16_t>());
        if (offset == 0 || offset > size) return std::nullopt;
        size += kShortestMatch + TRY_OR(std::nullopt, take_lz4_length(block, token & 15));
    }
}

/// After such a call zstd reports no output, though it may have filled the whole buffer.
bool failed_inside_a_frame(std::size_t outcome) {
    return ZSTD_isError(outcome) && ZSTD_getErrorCode(outcome) != ZSTD_error_prefix_unknown;
}

}  // namespace

base::Result<base::Bytes, Error> Decompressor::decompress(base::ByteView stored, std::size_t claimed_size) {
    const bool is_zstd = base::ByteReader(stored).read<std::uint32_t>() == ZSTD_MAGICNUMBER;
    return is_zstd ? from_zstd(stored) : from_lz4(stored, claimed_size);
}

base::Result<base::Bytes, Error> Decompressor::from_zstd(base::ByteView stream) {
    if (!zstd_) {
        zstd_.reset(ZSTD_createDCtx());
        if (!zstd_) base::fatal("no memory for a zstd decoder");
        step_.resize(ZSTD_DStreamOutSize());
    }
    ZSTD_DCtx_reset(zstd_.get(), ZSTD_reset_session_only);

    base::Bytes content;
    ZSTD_inBuffer input{stream.data(), stream.size(), 0};
    while (true) {
        ZSTD_outBuffer output{step_.data(), step_.size(), 0};
        const std::size_t awaited = ZSTD_decompressStream(zstd_.get(), &output, &input);
        TRY(bytes_.spend(failed_inside_a_frame(awaited) ? output.size : output.pos));
        if (ZSTD_isError(awaited)) break;
        base::append(content, base::ByteView(step_).first(output.pos));
        if (input.pos < input.size) continue;
        if (awaited == 0) return content;
        if (output.pos < output.size) break;
    }
    return base::fail(Error::xml("zstd chunk"));
}

base::Result<base::Bytes, Error> Decompressor::from_lz4(base::ByteView block, std::size_t claimed_size) {
    if (const auto size = measure_lz4(base::ByteReader(block)); size && *size <= claimed_size) {
        TRY(bytes_.spend(*size));
        // The library wants room after the last match, even where the block puts nothing there.
        constexpr std::size_t kSlack = 12;
        base::Bytes content(*size + kSlack);
        const int made =
            LZ4_decompress_safe(base::as_text(block).data(), reinterpret_cast<char*>(content.data()),
                                base::saturate<int>(block.size()), static_cast<int>(content.size()));
        content.resize(*size);
        if (std::cmp_equal(made, *size)) return content;
    }
    return base::fail(Error::xml("lz4 chunk"));
}

void Decompressor::FreeContext::operator()(ZSTD_DCtx_s* context) const {
    ZSTD_freeDCtx(context);
}

}  // namespace dod::binary
