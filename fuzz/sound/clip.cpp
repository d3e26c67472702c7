/*
 * Fuzzes sound decoding and mixing together. Each input first has its Ogg page checksums
 * rewritten, is then decoded under a format name picked by the parity of its size, and whatever
 * decodes is played as a looped voice through one mixed block. Input that does not decode ends the
 * run quietly; a sample out of range aborts it.
 */
#include "sound/clip.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include <ogg/ogg.h>

#include "sound/mixer.h"

namespace {

/// A hostile file carries the right checksums, so a mutated one gets them too.
void mend_ogg_checksums(std::span<std::uint8_t> file) {
    constexpr std::size_t kFixedHeader = 27;
    while (file.size() >= kFixedHeader && base::as_text(file).starts_with("OggS")) {
        // The byte before this offset counts the segment sizes that follow, and their sum is the
        // body length.
        const std::size_t header = kFixedHeader + file[kFixedHeader - 1];
        if (header > file.size()) return;
        const std::size_t body = std::accumulate(file.begin() + kFixedHeader, file.begin() + header, 0u);
        if (header + body > file.size()) return;
        ogg_page page{file.data(), static_cast<long>(header), file.data() + header, static_cast<long>(body)};
        ogg_page_checksum_set(&page);
        file = file.subspan(header + body);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    base::Bytes file(data, data + size);
    mend_ogg_checksums(file);
    auto clip = sound::clip::Clip::decode(file, size % 2 == 0 ? "asset" : "mp3");
    if (!clip) return 0;

    sound::mixer::Mixer mixer;
    mixer.voices[1] = {.clip = std::make_shared<sound::clip::Clip>(std::move(*clip)), .looped = true};
    std::array<float, 256> block;
    mixer.mix(block, 48'000);
    // NaN fails both comparisons, so it aborts too.
    if (!std::ranges::all_of(block, [](float sample) { return sample >= -1 && sample <= 1; })) std::abort();
    return 0;
}
