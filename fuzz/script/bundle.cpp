#include "script/bundle/bundle.h"

#include <cstdlib>

#include "support/bundle_seal.h"

using script::bundle::Bundle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)Bundle::from_bytes({data, size});

    // No mutation gets past the file's hash, so supply it.
    const auto bundle = Bundle::from_bytes(support::sealed({data, size}));
    if (!bundle) return 0;
    // Repairing a name's UTF-8 may have taken it over the cap.
    const auto written = bundle->to_bytes();
    if (written && Bundle::from_bytes(*written).value() != *bundle) std::abort();
    return 0;
}
