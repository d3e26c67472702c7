/*
 * Turns float colour channels into bytes: 0.5 gives 127.5, which `std::round` takes up to 128.
 */
#include "dod/payloads.h"

#include <cmath>

#include "base/saturate.h"

namespace dod::types {

std::array<std::uint8_t, 3> Color3::to_bytes() const {
    const auto byte = [](float channel) {
        return base::saturate<std::uint8_t>(std::round(channel * 255.0f));
    };
    return {byte(r), byte(g), byte(b)};
}

}  // namespace dod::types
