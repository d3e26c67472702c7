/*
 * Reads the input as XML and puts any resulting tree through `check_rewriting`.
 */
#include "dod/xml/reader.h"
#include "rewrite.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (const auto dom = dod::xml::from_bytes({data, size})) check_rewriting(*dom);
    return 0;
}
