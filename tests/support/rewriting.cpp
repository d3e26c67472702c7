/*
 * Writes a tree as XML and as binary, reads both back, and answers the first fault as text. The
 * XML copy is judged by its count of instances, the binary one by whether it reads without
 * warnings.
 */
#include "support/rewriting.h"

#include "dod/binary/reader.h"
#include "dod/binary/writer.h"
#include "dod/xml/reader.h"
#include "dod/xml/writer.h"

namespace support {

std::optional<std::string> rewriting_fault(const dod::dom::Dom& dom) {
    if (dom.walk().size() != dom.size()) return "the roots do not reach every instance";
    // Writing a place that a few compressed bytes blew up would only slow the search.
    if (dom.size() > 1000) return std::nullopt;

    const auto xml = dod::xml::from_bytes(dod::xml::to_bytes(dom));
    if (!xml || xml->size() != dom.size()) return "the XML file does not read back whole";

    const auto file = dod::binary::to_bytes(dom);
    if (!file) return std::nullopt;
    // The verbose reader can succeed and still have warnings, so success alone does not show that
    // the file came back whole.
    const auto binary = dod::binary::from_bytes_verbose(*file);
    if (!binary) return "the binary file does not read back: " + binary.error().text();
    if (!binary->warnings.empty()) return "the binary file reads back in part: " + binary->warnings.front();
    return std::nullopt;
}

}  // namespace support
