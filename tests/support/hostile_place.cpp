#include "support/hostile_place.h"

#include <cstdint>

#include "dod/binary/format.h"
#include "dod/binary/writer.h"

namespace support {
namespace {

void append_u32(base::Bytes& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

/// A chunk whose payload claims to be compressed and does not decompress.
void broken_chunk(base::Bytes& out, std::string_view name, std::string_view payload) {
    out.insert(out.end(), name.begin(), name.end());
    append_u32(out, static_cast<std::uint32_t>(payload.size()));
    append_u32(out, 64);
    append_u32(out, 0);
    out.insert(out.end(), payload.begin(), payload.end());
}

}  // namespace

base::Bytes hostile_place() {
    base::Bytes file(dod::binary::kMagic.begin(), dod::binary::kMagic.end());
    file.resize(dod::binary::kHeaderSize);
    // A zstd frame whose header is nonsense, and an LZ4 block whose literals run past its end.
    const std::string_view bad_zstd = "\x28\xb5\x2f\xfd\xff\xff\xff\xff";
    const std::string_view bad_lz4 = "\xff\xff\xff\xff";
    broken_chunk(file, "\x1b[2J", bad_zstd);
    broken_chunk(file, "\r\nwo", bad_lz4);
    broken_chunk(file, "\u009B2J", bad_lz4);
    dod::binary::chunk(file, dod::binary::kEndChunk, base::as_bytes("</ziduvo>"));
    return file;
}

}  // namespace support
