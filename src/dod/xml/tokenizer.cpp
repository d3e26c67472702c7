/*
 * Splits XML text into tokens and smaller pieces that are views of that text, with entity
 * references left as written. `rest_` is the part still to be read, and both ways of reading
 * consume it from the front. The `take_` methods handle plain markup in one step and give false
 * with `rest_` unmoved when they meet something else, so a caller can then turn to `next()`, which
 * also copes with attributes, comments, CDATA and the doctype. Whether end tags match start tags
 * is left to the caller. Attributes are searched on request by `Token::attribute`, and references
 * are resolved separately by `append_decoded` and `decoded`.
 */
#include "dod/xml/tokenizer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

#include "base/number_text.h"
#include "base/text.h"
#include "base/utf8.h"

namespace dod::xml {
namespace {

constexpr auto kNowhere = std::string_view::npos;

constexpr std::pair<std::string_view, char32_t> kEntities[] = {
    {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''},
};

/// Marks the bytes that stop a scan, so that a scan tests one entry a byte.
struct ByteSet {
    constexpr ByteSet(std::string_view members) {
        // The cast matters where `char` is signed: a byte from 0x80 up would otherwise be a
        // negative index.
        for (const char c : members) marked[static_cast<std::uint8_t>(c)] = true;
    }
    constexpr bool contains(char c) const { return marked[static_cast<std::uint8_t>(c)]; }

    std::array<bool, 256> marked{};
};

constexpr ByteSet kBlanks(" \t\r\n");
// Must hold ">", both quotes and the blanks: `find_tag_end` takes a stop that is neither ">" nor a
// blank for a quote.
constexpr ByteSet kTagStops(">\"' \t\r\n");

bool is_blank(char c) {
    return kBlanks.contains(c);
}

bool is_quote(char c) {
    return c == '"' || c == '\'';
}

/// Splits off the longest prefix whose characters all pass `test`.
std::string_view take_while(std::string_view& text, auto test) {
    const std::string_view taken(text.begin(), std::ranges::find_if_not(text, test));
    text.remove_prefix(taken.size());
    return taken;
}

std::string_view take_word(std::string_view& text) {
    return take_while(text, [](char c) { return !is_blank(c); });
}

/// Splits off `= "value"` and gives the value; nothing when the attribute is malformed.
std::optional<std::string_view> take_attribute_value(std::string_view& rest) {
    take_while(rest, is_blank);
    if (!rest.starts_with('=')) return std::nullopt;
    rest.remove_prefix(1);
    take_while(rest, is_blank);
    if (rest.empty() || !is_quote(rest.front())) {
        // An unquoted value is skipped up to the next blank, so in `a=1 b="2"` the search for
        // attributes goes on at `b`.
        take_word(rest);
        return std::nullopt;
    }
    const std::size_t closing = rest.find(rest.front(), 1);
    if (closing == kNowhere) {
        // Without a closing quote the remainder cannot be split, so emptying it ends the caller's
        // loop.
        rest = {};
        return std::nullopt;
    }
    // The value ends at the same kind of quote that opened it, so it may hold the other kind,
    // blanks and ">".
    const std::string_view value = rest.substr(1, closing - 1);
    rest.remove_prefix(closing + 1);
    return value;
}

/// Where a tag ends, and the first blank in it if no quote comes before.
struct TagEnd {
    std::size_t end = kNowhere;
    std::optional<std::size_t> first_blank;
};

/// The position of the first ">" outside quotes. Most tags hold no quote, so the same look finds where the
/// name ends.
TagEnd find_tag_end(std::string_view text) {
    // `first_blank` has three states: `kNowhere` while neither blank nor quote has been met, a
    // position once a blank came first, and no value once a quote came first.
    TagEnd found{.first_blank = kNowhere};
    for (std::size_t at = 0; at < text.size(); ++at) {
        while (!kTagStops.contains(text[at]))
            if (++at == text.size()) return {};
        if (text[at] == '>') {
            found.end = at;
            return found;
        }
        if (is_blank(text[at])) {
            if (found.first_blank == kNowhere) found.first_blank = at;
            continue;
        }
        // With the value gone, the comparison with `kNowhere` above fails for later blanks too, so
        // a blank after the quote is not mistaken for the end of the name.
        if (found.first_blank == kNowhere) found.first_blank.reset();
        // Jumps to the closing quote, so that a ">" inside a value does not end the tag; an
        // unclosed quote leaves the tag without an end.
        at = text.find(text[at], at + 1);
        if (at == kNowhere) break;
    }
    return {};
}

/// The character that "&name;" stands for.
std::optional<char32_t> resolve_reference(std::string_view name) {
    for (const auto& [entity, character] : kEntities) {
        if (name == entity) return character;
    }
    if (!name.starts_with('#')) return std::nullopt;
    const bool hexadecimal = name.starts_with("#x");
    name.remove_prefix(hexadecimal ? 2 : 1);
    const auto code = base::parse_integer<std::uint32_t>(name, hexadecimal ? 16 : 10);
    // A leading "+" is refused here whatever the parser makes of it. "#65" and "#x41" both give
    // "A"; a number that is no Unicode scalar value, such as a surrogate, gives nothing.
    if (name.starts_with('+') || !code || !base::utf8::is_scalar(*code)) return std::nullopt;
    return code;
}

}  // namespace

Pattern::Pattern(std::string_view bytes) : bytes_(bytes) {
    // Laid out as the words are loaded, whatever the byte order.
    std::array<char, sizeof(words_)> padded{};
    // The mask is 0xFF over the bytes kept and zero after them: a pattern of five bytes has five
    // set, so the padding can be told from real zero bytes.
    std::array<unsigned char, sizeof(masks_)> covered{};
    // Bytes beyond the room in `words_` are left out here; `begins_slowly` compares the pattern in
    // full.
    const std::size_t kept = std::min(bytes.size(), padded.size());
    std::ranges::copy(bytes.substr(0, kept), padded.begin());
    std::fill_n(covered.begin(), kept, 0xFF);
    std::memcpy(words_.data(), padded.data(), padded.size());
    std::memcpy(masks_.data(), covered.data(), covered.size());
}

bool Pattern::begins_slowly(std::string_view text) const {
    return text.starts_with(bytes_);
}

// Gives the first well-formed attribute of that name, undecoded. Malformed ones are passed over,
// so a later duplicate may still count. The value is a view into the tag's own markup, which the
// reader's `note_item_tag` relies on when it compares addresses.
std::optional<std::string_view> Token::attribute(std::string_view name) const {
    for (std::string_view rest = attributes; !rest.empty();) {
        take_while(rest, is_blank);
        const std::string_view key = take_while(rest, [](char c) { return c != '=' && !is_blank(c); });
        const auto value = take_attribute_value(rest);
        if (value && key == name) return value;
    }
    return std::nullopt;
}

namespace {

/// Where the ">" that ends a tag stands, counting from `from`, if nothing before it needs the full scan of a
/// tag: no blank and no quote.
std::size_t plain_tag_end(std::string_view text, std::size_t from) {
    // Gives up at the first blank or quote, so a tag with attributes costs little more than its
    // name before the general path takes over.
    for (std::size_t at = from; at < text.size(); ++at) {
        if (kTagStops.contains(text[at])) return text[at] == '>' ? at : kNowhere;
    }
    return kNowhere;
}

/// The bytes of `text` from `from` up to `to`, which callers have found inside it, so nothing is checked.
std::string_view between(std::string_view text, std::size_t from, std::size_t to) {
    return {text.data() + from, to - from};
}

bool opens_a_tag(char c) {
    return c != '/' && c != '!' && c != '?';
}

}  // namespace

// Takes `<a/>` or `<a>text</a>` whole. `rest_` moves just before each successful return, so a
// refusal at any stage leaves the element for the other methods.
bool Tokenizer::take_leaf(Leaf& leaf) {
    if (rest_.size() < 3 || rest_[0] != '<' || !opens_a_tag(rest_[1])) return false;
    const std::size_t start_end = plain_tag_end(rest_, 1);
    if (start_end == kNowhere) return false;
    // An empty tag leaves `end` and `end_markup` empty, by which the reader tells it from a leaf
    // with an end tag of its own.
    if (rest_[start_end - 1] == '/') {
        leaf = {.tag = between(rest_, 1, start_end - 1), .start_markup = between(rest_, 0, start_end + 1)};
        rest_.remove_prefix(start_end + 1);
        return true;
    }
    const std::size_t text_size = find_byte(between(rest_, start_end + 1, rest_.size()), '<');
    if (text_size == kNowhere) return false;
    const std::size_t text_end = start_end + 1 + text_size;
    // In `<a>x<b>` the text is followed by something other than an end tag, so the element is no
    // leaf.
    if (text_end + 1 >= rest_.size() || rest_[text_end + 1] != '/') return false;
    const std::size_t end_end = plain_tag_end(rest_, text_end + 2);
    if (end_end == kNowhere) return false;
    // The two names are not compared: `<a>x</b>` is taken as well, with `end` set to "b" for the
    // caller to judge.
    leaf = {.tag = between(rest_, 1, start_end),
            .text = between(rest_, start_end + 1, text_end),
            .end = between(rest_, text_end + 2, end_end),
            .start_markup = between(rest_, 0, start_end + 1),
            .end_markup = between(rest_, text_end, end_end + 1)};
    rest_.remove_prefix(end_end + 1);
    return true;
}

bool Tokenizer::take_end_tag(std::string_view& name) {
    std::string_view markup;
    return take_end_tag(name, markup);
}

bool Tokenizer::take_end_tag(std::string_view& name, std::string_view& markup) {
    if (!rest_.starts_with("</")) return false;
    const std::size_t end = plain_tag_end(rest_, 2);
    if (end == kNowhere) return false;
    name = between(rest_, 2, end);
    markup = between(rest_, 0, end + 1);
    rest_.remove_prefix(end + 1);
    return true;
}

bool Tokenizer::take_text(std::string_view& text) {
    if (rest_.empty() || rest_.front() == '<') return false;
    // Without another "<" the text runs to the end of the document.
    text = between(rest_, 0, std::min(find_byte(rest_, '<'), rest_.size()));
    rest_.remove_prefix(text.size());
    return true;
}

// Skips processing instructions, comments and the doctype until there is something to give. The
// reference is to the one `token_`, which the next call overwrites. Malformed markup is not
// consumed, so calling again gives the same result.
const Token& Tokenizer::next() {
    constexpr Token::Kind kMalformed = Token::Kind::Malformed;
    while (!rest_.empty()) {
        if (rest_.front() != '<') return text();
        if (rest_.starts_with("<?")) {
            if (!take_between("<?", "?>")) return found(kMalformed);
        } else if (!rest_.starts_with("<!")) {
            // End tags come here too, since "</" matches neither of the tests above.
            return tag();
        } else if (rest_.starts_with("<![CDATA[")) {
            const auto content = take_between("<![CDATA[", "]]>");
            return content ? found(Token::Kind::CData, *content) : found(kMalformed);
        } else if (rest_.starts_with("<!--")) {
            if (!take_between("<!--", "-->")) return found(kMalformed);
        } else if (!skip_doctype()) {
            return found(kMalformed);
        }
    }
    return found(Token::Kind::End);
}

// The reader takes the token by reference, field by field, so that nothing is copied as a whole right after
// its fields were stored one by one.
const Token& Tokenizer::found(Token::Kind kind, std::string_view text, std::string_view attributes,
                              std::string_view markup) {
    token_.kind = kind;
    token_.text = text;
    token_.attributes = attributes;
    token_.markup = markup;
    return token_;
}

std::optional<std::string_view> Tokenizer::take_between(std::string_view opening, std::string_view closing) {
    // The caller has already matched `opening`. Searching after it keeps the marks from
    // overlapping: `<!-->` is not a whole comment.
    const std::size_t end = rest_.find(closing, opening.size());
    if (end == kNowhere) return std::nullopt;
    const std::string_view content = rest_.substr(opening.size(), end - opening.size());
    rest_.remove_prefix(end + closing.size());
    return content;
}

bool Tokenizer::skip_doctype() {
    constexpr std::string_view kOpening = "<!DOCTYPE";
    if (!base::equal_ignoring_case(rest_.substr(0, kOpening.size()), kOpening)) return false;
    // The internal subset holds declarations with angle brackets of their own.
    std::size_t open_brackets = 0;
    for (std::size_t at = 0; at < rest_.size(); ++at) {
        if (rest_[at] == '<') ++open_brackets;
        // The first byte is the "<" of the doctype itself, so the count is at least one at the
        // first ">". In `<!DOCTYPE a [<!ENTITY b "c">]>` it goes 1, 2, 1, 0, and the last ">" ends
        // the declaration.
        if (rest_[at] == '>' && --open_brackets == 0) {
            rest_.remove_prefix(at + 1);
            return true;
        }
    }
    return false;
}

const Token& Tokenizer::text() {
    const std::string_view content = rest_.substr(0, find_byte(rest_, '<'));
    rest_.remove_prefix(content.size());
    return found(Token::Kind::Text, content);
}

const Token& Tokenizer::tag() {
    const auto [end, first_blank] = find_tag_end(rest_);
    if (end == kNowhere) return found(Token::Kind::Malformed);
    const std::string_view markup = rest_.substr(0, end + 1);
    std::string_view inside = rest_.substr(1, end - 1);
    rest_.remove_prefix(end + 1);

    Token::Kind kind = Token::Kind::StartTag;
    // How many bytes of the markup come before `inside`: "<", or "</" for an end tag. It turns a
    // position in the markup into one in `inside`.
    std::size_t skipped = 1;
    if (inside.starts_with('/')) {
        kind = Token::Kind::EndTag;
        inside.remove_prefix(1);
        ++skipped;
    } else if (inside.ends_with('/')) {
        kind = Token::Kind::EmptyTag;
        inside.remove_suffix(1);
    }
    // A quote came before the first blank outside quotes, so the name is cut at the first blank
    // wherever it stands, even within the quotes.
    if (!first_blank) {
        const std::string_view name = take_word(inside);
        return found(kind, name, inside, markup);
    }
    // For `<a b="1">` the blank is at 2 and one byte was skipped, so the name has one byte.
    // Without a blank, `kNowhere` less `skipped` is still huge and the minimum takes the whole of
    // `inside`.
    const std::size_t name_size = std::min(*first_blank - std::min(*first_blank, skipped), inside.size());
    return found(kind, inside.substr(0, name_size), inside.substr(name_size), markup);
}

// Works in a single pass, so `&amp;lt;` becomes `&lt;` and is not decoded again. A reference that
// is unknown or unclosed stays as written: its "&" is copied and the scan resumes right after it.
void append_decoded(std::string& out, std::string_view text) {
    for (std::size_t ampersand = text.find('&'); ampersand != kNowhere; ampersand = text.find('&')) {
        out += text.substr(0, ampersand);
        text.remove_prefix(ampersand + 1);
        // Stopping at the next "&" keeps a long run of them linear.
        const std::size_t end = text.find_first_of(";&");
        const bool closed = end != kNowhere && text[end] == ';';
        if (const auto character = closed ? resolve_reference(text.substr(0, end)) : std::nullopt) {
            base::utf8::append(out, *character);
            text.remove_prefix(end + 1);
        } else {
            out += '&';
        }
    }
    out += text;
}

// The result views either `text` or `room`, so it must be used or copied before `room` changes
// again, and `text` must not itself lie in `room`, which is cleared first.
std::string_view decoded(std::string_view text, std::string& room) {
    if (text.find('&') == kNowhere) return text;
    room.clear();
    append_decoded(room, text);
    return room;
}

}  // namespace dod::xml
