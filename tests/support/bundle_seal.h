#pragma once

#include <blake3.h>

#include "base/bytes.h"

namespace support {

/// The bytes followed by their BLAKE3 hash, as a script bundle ends.
inline base::Bytes sealed(base::ByteView content) {
    base::Bytes file = base::to_bytes(content);
    file.resize(content.size() + BLAKE3_OUT_LEN);
    blake3_hasher hasher;
    blake3_hasher_init(&hasher);
    blake3_hasher_update(&hasher, content.data(), content.size());
    blake3_hasher_finalize(&hasher, file.data() + content.size(), BLAKE3_OUT_LEN);
    return file;
}

}  // namespace support
