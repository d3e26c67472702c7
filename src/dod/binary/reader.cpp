/*
 * Checks the header of a file, then walks its chunks in order and hands each payload, decompressed
 * where needed, to the `Contents` method listed for its name. A name that is not listed, such as
 * that of the end chunk, succeeds without effect. Once the walk stops, the tree is built from what
 * was gathered, and loops add their warnings after those of the chunks.
 */
#include "dod/binary/reader.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "base/byte_reader.h"
#include "base/utf8.h"
#include "dod/binary/contents.h"
#include "dod/binary/decompressor.h"
#include "dod/binary/format.h"

namespace dod::binary {
namespace {

constexpr std::pair<std::string_view, Contents::Outcome (Contents::*)(base::ByteView)> kChunkReaders[] = {
    {"INST", &Contents::read_inst},
    {"PROP", &Contents::read_prop},
    {"PRNT", &Contents::read_prnt},
    {"SSTR", &Contents::read_sstr},
};

struct Chunk {
    std::string_view name;
    base::ByteView stored;
    std::uint32_t claimed_size;
    bool compressed;
};

std::optional<Chunk> take_chunk(base::ByteReader& file) {
    const base::ByteView header = TRY_OR(std::nullopt, file.take(16));
    const auto compressed_size = base::load<std::uint32_t>(&header[4]);
    const auto size = base::load<std::uint32_t>(&header[8]);
    // A compressed size of 0 marks a chunk stored as it is, whose length is then `size`. With
    // sizes 0 and 40, 40 bytes are taken; with 25 and 40, 25 are taken and 40 is the claim for the
    // decompressor.
    const base::ByteView stored = TRY_OR(std::nullopt, file.take(compressed_size ? compressed_size : size));
    return Chunk{base::as_text(header.first(4)), stored, size, compressed_size != 0};
}

class Reader {
public:
    base::Result<Loaded, Error> read(base::ByteReader chunks) && {
        std::vector<std::string> warnings;
        // A tail too short to be a name is no chunk.
        while (chunks.remaining() >= kEndChunk.size()) {
            const Chunk chunk = TRY_OR(base::fail(Error::truncated()), take_chunk(chunks));
            if (const auto outcome = read_chunk(chunk)) {
                if (chunk.name == kEndChunk) break;
            } else if (outcome.error() == Error::too_large()) {
                return base::fail(outcome.error());
            } else {
                warnings.push_back(base::utf8::lossy(chunk.name) + " chunk: " + outcome.error().text());
            }
        }
        dom::Dom dom = std::move(contents_).build(warnings);
        return Loaded{std::move(dom), std::move(warnings)};
    }

private:
    Contents::Outcome read_chunk(const Chunk& chunk) {
        base::ByteView payload = chunk.stored;
        if (chunk.compressed) {
            // Decompressed bytes are kept until the tree is built, because `Contents` holds views
            // into them.
            payload = payloads_.emplace_back(TRY(decompressor_.decompress(chunk.stored, chunk.claimed_size)));
        }
        for (const auto& [name, read] : kChunkReaders) {
            if (name == chunk.name) return (contents_.*read)(payload);
        }
        return {};
    }

    Decompressor decompressor_;
    std::vector<base::Bytes> payloads_;
    Contents contents_;
};

}  // namespace

bool is_binary(base::ByteView file) {
    return base::as_text(file).starts_with(kMagic);
}

base::Result<Loaded, Error> from_bytes_verbose(base::ByteView file) {
    // A file shorter than the magic goes on to the header check and is reported as truncated.
    if (file.size() >= kMagic.size() && !is_binary(file)) return base::fail(Error::not_ziduvo());
    base::ByteReader reader(file);
    if (!reader.take(kHeaderSize)) return base::fail(Error::truncated());
    return Reader().read(reader);
}

base::Result<dom::Dom, Error> from_bytes(base::ByteView file) {
    return TRY(from_bytes_verbose(file)).dom;
}

}  // namespace dod::binary
