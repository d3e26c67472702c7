#pragma once

#include <stop_token>
#include <thread>

#include "net/socket.h"

namespace local {

/// Stands between UDP clients and a server, and loses some of their datagrams in each direction.
class LossyRelay {
public:
    /// Takes clients' datagrams on the bound socket `front`. `loss` runs from 0 to 1.
    LossyRelay(net::Socket front, const net::Address& server, double loss);

private:
    void carry_to_server(std::stop_token stop) const;
    void carry_to_client(std::stop_token stop, const net::Socket& back, const net::Address& client) const;

    const net::Socket front_;
    const net::Address server_;
    const double loss_;
    std::jthread thread_;
};

}  // namespace local
