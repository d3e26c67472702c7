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
    /// A tag as written, from its "<" to its ">". The same bytes at another place make the same token.
    std::string_view markup = {};

    /// The value of the first well-formed attribute of this name, as written.
    std::optional<std::string_view> attribute(std::string_view name) const;
};

/// Splits a document into tags and character data, passing over comments and declarations.
///
/// Saved places hold raw control characters, unmatched end tags and unclosed elements, all of which a
/// conforming parser must refuse. Only markup that never ends, or an unknown "<!", is malformed here. Nothing
/// is normalised, and the entities of a document type declaration are never expanded.
class Tokenizer {
public:
    explicit Tokenizer(std::string_view document) : rest_(document) {}

    /// The next token, made in place of the one before. Reading should stop at `End` and at `Malformed`.
    const Token& next();

    /// A start tag, character data and an end tag, which `next` would give as three tokens, or an
    /// empty-element tag; no tag holds a blank or a quote.
    struct Leaf {
        std::string_view tag;
        /// As written, possibly empty.
        std::string_view text;
        /// The name in the end tag; empty for an empty-element tag.
        std::string_view end;
    };

    /// Takes the next element in one step if it is a leaf without comments or sections inside. Otherwise
    /// takes nothing and gives false.
    bool take_leaf(Leaf& leaf);

    /// Takes the next token in one step if it is an end tag with no blank or quote, and gives its name.
    /// Otherwise takes nothing and gives false.
    bool take_end_tag(std::string_view& name);

    /// Takes the next token if it is character data, and gives it as written. Otherwise takes nothing and
    /// gives false.
    bool take_text(std::string_view& text);

    /// Takes a tag written as these bytes, the `markup` of a token met before, if the document goes on with
    /// them. Otherwise takes nothing and gives false.
    bool take_markup(std::string_view markup);

private:
    std::optional<std::string_view> take_between(std::string_view opening, std::string_view closing);
    bool skip_doctype();
    const Token& text();
    const Token& tag();
    const Token& found(Token::Kind kind, std::string_view text = {}, std::string_view attributes = {},
                       std::string_view markup = {});

    std::string_view rest_;
    Token token_;
};

/// Where the byte first stands in `text`, or `npos`.
std::size_t find_byte(std::string_view text, char wanted);

/// Appends `text` with the five predefined entities and character references decoded. Any other use of "&"
/// is kept as written.
void append_decoded(std::string& out, std::string_view text);

/// `text` with its references decoded: `text` itself when it holds no "&", or else a view of `room`, which
/// the decoded text then fills.
std::string_view decoded(std::string_view text, std::string& room);

}  // namespace dod::xml
