/*
 * Decodes the input as a cache entry and aborts if headers, body and 1,060 bytes together exceed
 * the input.
 */
#include <cstdlib>

#include "client/web/http_cache.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto cached = client::httpcache::decode({data, size}, "https://site.test/?id=1");
    if (cached && 1060 + cached->headers.size() + cached->body.size() > size) std::abort();
    return 0;
}
