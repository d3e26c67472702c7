#pragma once

#include "base/bytes.h"
#include "base/files.h"
#include "base/result.h"
#include "dod/dom.h"
#include "dod/error.h"

namespace dod {

/// Reads a place or model in either format: a whole tree or an error. A binary file with damaged chunks
/// loads without them, and the first few warnings go to standard error. Any thread may call it.
base::Result<dom::Dom, Error> from_bytes(base::ByteView file);

/// `from_bytes` of a file's content.
base::Result<dom::Dom, Error> load(const base::Path& path);

/// The tree as an XML document.
base::Bytes to_xml_bytes(const dom::Dom& dom);

}  // namespace dod
