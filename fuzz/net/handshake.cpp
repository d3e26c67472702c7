#include <cstdlib>

#include "net/frame.h"
#include "support/memory_stream.h"

// The input is all that a stranger sends, first as a client and then as a server. Nothing of it may be
// believed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using net::frame::Connection;
    static const auto identity = net::crypto::Identity::generate();
    net::ByteQueue heard, sent;
    const auto stranger = [&] {
        heard = net::ByteQueue();
        heard.push({data, size});
        return std::make_unique<support::MemoryStream>(heard, sent);
    };

    if (auto connection = Connection::accept(stranger(), identity)) {
        if (connection->read_client().value_or(std::nullopt)) std::abort();
    }
    if (Connection::connect(stranger(), identity.public_key())) std::abort();
    return 0;
}
