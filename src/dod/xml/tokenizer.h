#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace dod::xml {

/// Markup met before, kept in words so that matching the document against it takes a comparison a word.
class Pattern {
public:
    Pattern() = default;
    explicit Pattern(std::string_view bytes);

    /// The bytes, as a view of where they were met.
    std::string_view bytes() const { return bytes_; }
    bool empty() const { return bytes_.empty(); }

    /// Whether `text` begins with the bytes.
    bool begins(std::string_view text) const {
        if (bytes_.size() > kWordBytes * kWords || text.size() < kWordBytes * kWords) [[unlikely]]
            return begins_slowly(text);
        std::uint64_t differ = 0;
        for (std::size_t at = 0; at < kWords; ++at) {
            std::uint64_t word;
            std::memcpy(&word, text.data() + at * kWordBytes, kWordBytes);
            differ |= (word ^ words_[at]) & masks_[at];
        }
        return differ == 0;
    }

private:
    /// `begins` for bytes too long for the words, or a text too short to load them from.
    bool begins_slowly(std::string_view text) const;

    static constexpr std::size_t kWordBytes = sizeof(std::uint64_t);
    static constexpr std::size_t kWords = 4;

    std::string_view bytes_;
    std::array<std::uint64_t, kWords> words_{};
    /// The bits of each word that the bytes cover.
    std::array<std::uint64_t, kWords> masks_{};
};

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
        /// The start tag and the end tag as written, from "<" to ">"; `end_markup` is empty for an
        /// empty-element tag.
        std::string_view start_markup;
        std::string_view end_markup;
    };

    /// Takes the next element in one step if it is a leaf without comments or sections inside. Otherwise
    /// takes nothing and gives false.
    bool take_leaf(Leaf& leaf);

    /// Takes the next token in one step if it is an end tag with no blank or quote, and gives its name.
    /// Otherwise takes nothing and gives false.
    bool take_end_tag(std::string_view& name);

    /// `take_end_tag`, also giving the tag as written.
    bool take_end_tag(std::string_view& name, std::string_view& markup);

    /// Takes a leaf whose tags are written as these, the `start_markup` and `end_markup` of a leaf met
    /// before, and gives its tag and text as `take_leaf` would. Otherwise takes nothing and gives false.
    [[gnu::always_inline]] bool take_leaf_between(const Pattern& start, const Pattern& end,
                                                  std::string_view& tag, std::string_view& text) {
        const std::size_t start_size = start.bytes().size();
        // Neither tag can be shorter than "<a>".
        if (start_size < 3 || end.bytes().size() < 3 || !start.begins(rest_)) return false;
        std::size_t text_end = start_size;
        while (text_end < rest_.size() && rest_[text_end] != '<') ++text_end;
        const std::string_view after(rest_.data() + text_end, rest_.size() - text_end);
        if (!end.begins(after)) return false;
        tag = {rest_.data() + 1, start_size - 2};
        text = {rest_.data() + start_size, text_end - start_size};
        rest_.remove_prefix(text_end + end.bytes().size());
        return true;
    }

    /// Takes a tag written as `head`, which ends in the opening quote of an attribute's value, then a value
    /// without a quote, a quote and ">"; gives that value as written. Otherwise takes nothing and gives
    /// false.
    bool take_tag_ending_in_value(const Pattern& head, std::string_view& value) {
        if (!head.begins(rest_)) return false;
        const std::size_t from = head.bytes().size();
        std::size_t at = from;
        while (at < rest_.size() && rest_[at] != '"') ++at;
        if (at + 1 >= rest_.size() || rest_[at + 1] != '>') return false;
        value = {rest_.data() + from, at - from};
        rest_.remove_prefix(at + 2);
        return true;
    }

    /// Takes markup written as the pattern's bytes, if the document goes on with them.
    bool take(const Pattern& markup) {
        if (!markup.begins(rest_)) return false;
        rest_.remove_prefix(markup.bytes().size());
        return true;
    }

    /// Takes the next token if it is character data, as `take_text` does, without giving it.
    bool skip_text() {
        if (rest_.empty() || rest_.front() == '<') return false;
        // Between the tags of a place lie mostly a line break and an indent, which words pass quickly.
        constexpr std::uint64_t kBlanks = 0x2020202020202020;
        std::size_t at = rest_.front() == '\n' ? 1 : 0;
        for (std::uint64_t word; at + sizeof(word) <= rest_.size(); at += sizeof(word)) {
            std::memcpy(&word, rest_.data() + at, sizeof(word));
            if (word != kBlanks) break;
        }
        while (at < rest_.size() && rest_[at] != '<') ++at;
        rest_.remove_prefix(at);
        return true;
    }

    /// Whether the next token is character data.
    bool at_text() const { return !rest_.empty() && rest_.front() != '<'; }

    /// Takes the next token if it is character data, and gives it as written. Otherwise takes nothing and
    /// gives false.
    bool take_text(std::string_view& text);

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
inline std::size_t find_byte(std::string_view text, char wanted) {
    // Most texts of a place are short, where a plain look beats a call.
    constexpr std::size_t kShort = 16;
    const std::size_t near = std::min(text.size(), kShort);
    for (std::size_t at = 0; at < near; ++at) {
        if (text[at] == wanted) return at;
    }
    return text.find(wanted, near);
}

/// Appends `text` with the five predefined entities and character references decoded. Any other use of "&"
/// is kept as written.
void append_decoded(std::string& out, std::string_view text);

/// `text` with its references decoded: `text` itself when it holds no "&", or else a view of `room`, which
/// the decoded text then fills.
std::string_view decoded(std::string_view text, std::string& room);

}  // namespace dod::xml
