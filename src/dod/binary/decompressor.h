#pragma once

#include <memory>

#include "base/bytes.h"
#include "base/result.h"
#include "dod/error.h"
#include "dod/read_limits.h"

struct ZSTD_DCtx_s;

namespace dod::binary {

/// Decompresses the chunks of one file, within one allowance for all of them.
class Decompressor {
public:
    /// The content of a zstd stream, or else of one LZ4 block, which may not exceed `claimed_size`.
    base::Result<base::Bytes, Error> decompress(base::ByteView stored, std::size_t claimed_size);

private:
    struct FreeContext {
        void operator()(ZSTD_DCtx_s* context) const;
    };

    base::Result<base::Bytes, Error> from_zstd(base::ByteView stream);
    base::Result<base::Bytes, Error> from_lz4(base::ByteView block, std::size_t claimed_size);

    Allowance bytes_{kMaxDecompressedBytes};
    std::unique_ptr<ZSTD_DCtx_s, FreeContext> zstd_;
    base::Bytes step_;
};

}  // namespace dod::binary
