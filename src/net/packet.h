#pragma once

#include "base/bytes.h"
#include "net/records.h"
#include "net/to_client.h"
#include "net/to_server.h"
#include "net/wire.h"

namespace net::packet {

/// A message from the client: a variant of the kinds in `to_server`.
struct ClientPacket : to_server::Any {
    using to_server::Any::variant;

    /// The tag and the fields.
    base::Bytes encode() const;

    /// The packet that `bytes` begin with; what follows its last field is ignored.
    static wire::WireResult<ClientPacket> decode(base::ByteView bytes);
};

/// A message from the server: a variant of the kinds in `to_client`.
struct ServerPacket : to_client::Any {
    using to_client::Any::variant;

    /// The tag and the fields.
    base::Bytes encode() const;

    /// The packet that `bytes` begin with; what follows its last field is ignored.
    static wire::WireResult<ServerPacket> decode(base::ByteView bytes);
};

}  // namespace net::packet
