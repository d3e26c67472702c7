#include "flags/settings.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "base/number_text.h"
#include "base/text.h"
#include "base/utf8.h"

namespace flags::settings {
namespace {

constexpr std::string_view kQuotedMember = "\"applicationSettings\"";
constexpr std::string_view kMember = kQuotedMember.substr(1, kQuotedMember.size() - 2);
constexpr std::string_view kWhiteSpace = " \t\n\f\r";
constexpr std::string_view kEndsWord = " \t\n\f\r,}]";

constexpr std::size_t kMaxText = 4096;
constexpr std::size_t kMaxName = 256;
constexpr std::size_t kMaxEntries = 20'000;
constexpr int kMaxDepth = 8;

bool take_prefix(std::string_view& rest, std::string_view prefix) {
    if (!rest.starts_with(prefix)) return false;
    rest.remove_prefix(prefix.size());
    return true;
}

char take_byte(std::string_view& rest) {
    const char byte = rest.front();
    rest.remove_prefix(1);
    return byte;
}

// The four bytes after "\u".
std::optional<char32_t> take_code_unit(std::string_view& rest) {
    if (rest.size() < 4) return std::nullopt;
    const auto unit = base::parse_integer<std::uint16_t>(rest.substr(0, 4), 16);
    if (unit) rest.remove_prefix(4);
    return unit;
}

char unescaped(char letter) {
    const std::size_t index = std::string_view("bfnrt").find(letter);
    return index == std::string_view::npos ? letter : "\b\f\n\r\t"[index];
}

// A high surrogate takes the low one that follows it; any other unit stands for itself.
char32_t with_low_surrogate(char32_t unit, std::string_view& rest) {
    std::string_view after = rest;
    if (unit < 0xD800 || unit > 0xDBFF || !take_prefix(after, "\\u")) return unit;
    const char32_t low = take_code_unit(after).value_or(0);
    if (low < 0xDC00 || low > 0xDFFF) return unit;
    rest = after;
    return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
}

// Undoes the escape after a backslash. Where JSON has none, the backslash is an ordinary character.
void take_lenient_escape(std::string_view& rest, std::string& text) {
    std::string_view after = rest;
    if (const auto unit = take_prefix(after, "u") ? take_code_unit(after) : std::nullopt) {
        rest = after;
        base::utf8::append(text, with_low_surrogate(*unit, rest));
    } else if (!rest.empty() && std::string_view("\"\\/bfnrt").contains(rest.front())) {
        text += unescaped(take_byte(rest));
    } else {
        text += '\\';
    }
}

// The text from after an opening mark up to its closing mark; without one it uses up all of `rest`.
std::optional<std::string> take_lenient_text(std::string_view& rest) {
    std::string text;
    while (!rest.empty()) {
        const char byte = take_byte(rest);
        if (byte == '"') return text;
        if (byte == '\\')
            take_lenient_escape(rest, text);
        else
            text += byte;
    }
    return std::nullopt;
}

bool take_after_blanks(std::string_view& rest, std::string_view mark) {
    rest = base::trim_start(rest);
    return take_prefix(rest, mark);
}

SettingsResult<void> read_entry(Scanner& scanner, Pairs& pairs) {
    std::string name = TRY(scanner.string());
    if (name.size() > kMaxName) return base::fail(SettingsError::TooLarge);
    if (!scanner.take(':')) return base::fail(SettingsError::Malformed);
    if (scanner.at_container()) return scanner.skip_value(2);

    pairs[std::move(name)] = TRY(scanner.scalar());
    if (pairs.size() > kMaxEntries) return base::fail(SettingsError::TooLarge);
    return {};
}

SettingsResult<Pairs> read_entries(Scanner& scanner) {
    if (!scanner.take('{')) return base::fail(SettingsError::NotAnObject);
    Pairs pairs;
    if (scanner.take('}')) return pairs;
    do {
        TRY(read_entry(scanner, pairs));
    } while (scanner.take(','));
    if (!scanner.take('}')) return base::fail(SettingsError::Malformed);
    return pairs;
}

}  // namespace

std::string SettingsRequest::path() const {
    return fmt::format("/v1/settings/application?binaryType={}&build={}&channel={}", binary_type(), build,
                       channel);
}

Pairs scan_leniently(std::string_view document) {
    const std::size_t member = document.find(kQuotedMember);
    std::string_view rest = document.substr(member == document.npos ? 0 : member);
    Pairs pairs;
    for (std::size_t mark = rest.find('"'); mark != rest.npos; mark = rest.find('"')) {
        rest.remove_prefix(mark + 1);
        auto name = take_lenient_text(rest);
        if (!name || !take_after_blanks(rest, ":") || !take_after_blanks(rest, "\"")) continue;
        auto value = take_lenient_text(rest);
        if (value && *name != kMember) pairs.insert_or_assign(std::move(*name), std::move(*value));
    }
    return pairs;
}

SettingsResult<Pairs> parse_application_settings(std::string_view document) {
    Scanner scanner(document);
    if (!scanner.take('{')) return base::fail(SettingsError::NotAnObject);
    if (scanner.take('}')) return base::fail(SettingsError::Missing);
    do {
        const std::string name = TRY(scanner.string());
        if (!scanner.take(':')) return base::fail(SettingsError::Malformed);
        if (name == kMember) return read_entries(scanner);
        TRY(scanner.skip_value(1));
    } while (scanner.take(','));
    return base::fail(SettingsError::Missing);
}

SettingsResult<std::string> Scanner::string() {
    if (!take('"')) return base::fail(SettingsError::Malformed);
    std::string text;
    while (!rest_.empty()) {
        const char byte = take_byte(rest_);
        if (byte == '"') return base::utf8::lossy(text);
        if (byte != '\\') {
            text += byte;
        } else if (take_prefix(rest_, "u")) {
            const auto unit = take_code_unit(rest_);
            if (!unit) break;
            base::utf8::append(text, *unit);
        } else if (!rest_.empty()) {
            text += unescaped(take_byte(rest_));
        }
        if (text.size() > kMaxText) return base::fail(SettingsError::TooLarge);
    }
    return base::fail(SettingsError::Malformed);
}

SettingsResult<std::string> Scanner::scalar() {
    skip_white_space();
    if (rest_.starts_with('"')) return string();
    const std::string_view word = rest_.substr(0, rest_.find_first_of(kEndsWord));
    if (word.empty()) return base::fail(SettingsError::Malformed);
    rest_.remove_prefix(word.size());
    return base::utf8::lossy(word);
}

SettingsResult<void> Scanner::skip_value(int depth) {
    if (depth > kMaxDepth) return base::fail(SettingsError::TooDeep);
    std::string closers;
    do {
        if (at_container()) {
            if (depth + std::ssize(closers) > kMaxDepth) return base::fail(SettingsError::TooDeep);
            closers += take_byte(rest_) == '{' ? '}' : ']';
        } else if (!closers.empty() && take(closers.back())) {
            closers.pop_back();
        } else if (closers.empty() || !(take(',') || take(':'))) {
            TRY(scalar());
        }
    } while (!closers.empty());
    return {};
}

bool Scanner::take(char mark) {
    skip_white_space();
    return take_prefix(rest_, {&mark, 1});
}

bool Scanner::at_container() {
    skip_white_space();
    return rest_.starts_with('{') || rest_.starts_with('[');
}

void Scanner::skip_white_space() {
    rest_.remove_prefix(std::min(rest_.find_first_not_of(kWhiteSpace), rest_.size()));
}

}  // namespace flags::settings
