#pragma once

#include <memory>
#include <string>
#include <vector>

#include "net/stream.h"

struct ssl_ctx_st;

namespace local {

/// A new key and its self-signed certificate, good for a day.
class Certificate {
public:
    /// A certificate for these host names, which may be wildcards.
    explicit Certificate(const std::vector<std::string>& hosts);

    /// What a client must trust, in PEM form.
    const std::string& pem() const { return pem_; }

    /// The server's end of TLS over `stream`.
    std::unique_ptr<net::Stream> secure(std::unique_ptr<net::Stream> stream) const;

private:
    std::shared_ptr<ssl_ctx_st> context_;
    std::string pem_;
};

}  // namespace local
