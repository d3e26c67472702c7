/*
 * Chooses a reader by the file's content: binary is tested first, then XML, and anything else
 * fails as `not_ziduvo`. Loading from a path ends in the same choice, while writing is XML alone.
 */
#include "dod/place_file.h"

#include <algorithm>
#include <span>

#include "base/print.h"
#include "dod/binary/reader.h"
#include "dod/xml/reader.h"
#include "dod/xml/writer.h"

namespace dod {
namespace {

constexpr std::size_t kWarningsShown = 8;

}  // namespace

base::Result<dom::Dom, Error> from_bytes(base::ByteView file) {
    if (!binary::is_binary(file)) {
        return xml::is_xml(file) ? xml::from_bytes(file) : base::fail(Error::not_ziduvo());
    }
    auto [dom, warnings] = TRY(binary::from_bytes_verbose(file));
    for (const std::string& warning : std::span(warnings).first(std::min(warnings.size(), kWarningsShown))) {
        base::print_error("place: " + warning);
    }
    // A structured binding is not moved from implicitly, hence the explicit move.
    return std::move(dom);
}

base::Result<dom::Dom, Error> load(const base::Path& path) {
    return from_bytes(TRY(base::read_file(path)));
}

base::Bytes to_xml_bytes(const dom::Dom& dom) {
    return xml::to_bytes(dom);
}

}  // namespace dod
