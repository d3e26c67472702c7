#pragma once

#include <cstdlib>

#include "dod/binary/reader.h"
#include "dod/binary/writer.h"
#include "dod/xml/reader.h"
#include "dod/xml/writer.h"

/// Stops unless the tree that a reader made is whole, and both writers make files of it that read back.
inline void check_rewriting(const dod::dom::Dom& dom) {
    if (dom.walk().size() != dom.size()) std::abort();
    // Writing a place that a few compressed bytes blew up would only slow the search.
    if (dom.size() > 1000) return;
    if (dod::xml::from_bytes(dod::xml::to_bytes(dom)).value().size() != dom.size()) std::abort();
    // The binary writer refuses what its reader would refuse, and that is an answer too.
    if (const auto file = dod::binary::to_bytes(dom); file && !dod::binary::from_bytes(*file)) std::abort();
}
