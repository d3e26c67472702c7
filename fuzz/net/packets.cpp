#include <cstdlib>

#include "net/packet.h"

namespace {

// What decodes must encode to no more than it came from, and to bytes that stand for the same packet.
template <class Packet>
void check(base::ByteView input) {
    const auto packet = Packet::decode(input);
    if (!packet) return;
    const base::Bytes bytes = packet->encode();
    if (bytes.size() > input.size() || Packet::decode(bytes).value().encode() != bytes) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    check<net::packet::ClientPacket>({data, size});
    check<net::packet::ServerPacket>({data, size});
    return 0;
}
