#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "net/packet.h"

namespace net::samples {

/// The bytes of a hexadecimal text, in which blanks may stand.
base::Bytes hex(std::string_view text);

/// Bytes in which no stretch repeats soon, so that a lost or swapped one shows.
base::Bytes counting_bytes(std::size_t size);

/// A packet and its bytes, worked out by hand.
template <class Packet>
struct Sample {
    Packet packet;
    std::string bytes;
};

/// One packet of every kind.
std::vector<Sample<packet::ClientPacket>> client_packets();
std::vector<Sample<packet::ServerPacket>> server_packets();

}  // namespace net::samples
