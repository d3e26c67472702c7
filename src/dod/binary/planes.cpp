/*
 * Turns whole arrays of referents into byte planes of zigzag differences and back, the first
 * difference being taken from 0.
 */
#include "dod/binary/planes.h"

namespace dod::binary {

std::vector<Referent> decode_referents(base::ByteView planes) {
    std::vector<Referent> referents(planes.size() / sizeof(Referent));
    Referent previous = 0;
    for (std::size_t index = 0; index < referents.size(); ++index) {
        previous = accumulate(previous, untranspose<std::uint32_t>(planes.data(), referents.size(), index));
        referents[index] = previous;
    }
    return referents;
}

void encode_referents(base::Bytes& out, std::span<const Referent> referents) {
    transpose(out, referents.size(), [&](std::size_t index) {
        // In 64 bits the subtraction cannot overflow. Referents 5, 6, 4 give differences 5, 1, -2,
        // stored as 10, 2, 3.
        const std::int64_t previous = index == 0 ? 0 : referents[index - 1];
        return encode_int(static_cast<Referent>(referents[index] - previous));
    });
}

}  // namespace dod::binary
