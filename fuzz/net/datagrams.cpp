#include <array>
#include <cstdlib>

#include "base/byte_reader.h"
#include "net/reliable.h"

// The input is a run of datagrams, each behind one byte of length, for a stream that has data in flight.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    net::reliable::Reliable stream;
    net::Clock::time_point now;
    stream.write(base::Bytes(70 * net::reliable::kMaxPayload), now);

    base::ByteReader input({data, size});
    std::array<std::uint8_t, 100> buffer;
    std::size_t delivered = 0;
    while (const auto length = input.read<std::uint8_t>()) {
        stream.on_datagram(input.take(*length).value_or(base::ByteView()), now);
        stream.tick(now += std::chrono::milliseconds(10));
        while (const auto datagram = stream.take_outgoing()) {
            if (datagram->size() > 519) std::abort();
        }
        delivered += stream.read(buffer);
    }
    if (delivered > size) std::abort();
    return 0;
}
