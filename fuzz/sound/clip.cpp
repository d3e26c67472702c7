#include "sound/clip.h"

#include <algorithm>
#include <cstdlib>

#include "sound/container.h"
#include "sound/mixer.h"

namespace {

/// A hostile file carries the right checksums, so a mutated one gets them too.
void mend_ogg_checksums(std::span<std::uint8_t> file) {
    using sound::container::OggPage;
    while (const auto page = OggPage::first_of(file)) {
        std::ranges::copy(base::bytes_of(page->checksum()), &file[OggPage::kChecksumOffset]);
        file = file.subspan(page->bytes.size());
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
    if (!std::ranges::all_of(block, [](float sample) { return sample >= -1 && sample <= 1; })) std::abort();
    return 0;
}
