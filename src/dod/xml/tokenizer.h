#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dod::xml {

/// One piece of a document. Its views live as long as the document.
struct Token {
    enum class Kind : std::uint8_t { StartTag, EmptyTag, EndTag, Text, CData, End, Malformed };

    Kind kind = Kind::End;
    /// A tag's name, or the character data as written.
    std::string_view text = {};
    /// What follows the name in a start tag or an empty-element tag.
    std::string_view attributes = {};

    /// The decoded value of the first well-formed attribute of this name.
    std::optional<std::string> attribute(std::string_view name) const;
};

/// Splits a document into tags and character data, passing over comments and declarations.
///
/// Saved places hold raw control characters, unmatched end tags and unclosed elements, all of which a
/// conforming parser must refuse. Only markup that never ends, or an unknown "<!", is malformed here. Nothing
/// is normalised, and the entities of a document type declaration are never expanded.
class Tokenizer {
public:
    explicit Tokenizer(std::string_view document) : rest_(document) {}

    /// The next token. Reading should stop at `End` and at `Malformed`.
    Token next();

private:
    std::optional<std::string_view> take_between(std::string_view opening, std::string_view closing);
    bool skip_doctype();
    Token text();
    Token tag();

    std::string_view rest_;
};

/// Appends `text` with the five predefined entities and character references decoded. Any other use of "&"
/// is kept as written.
void append_decoded(std::string& out, std::string_view text);

}  // namespace dod::xml
