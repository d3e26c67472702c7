#include "dod/xml/element.h"

#include <algorithm>
#include <utility>

#include "base/number_text.h"
#include "base/text.h"
#include "dod/xml/tokenizer.h"

namespace dod::xml {
namespace {

constexpr std::size_t kKeyBytes = kTagKeyBytes;

/// The text without the white space at its ends.
std::string_view trimmed(std::string_view text) {
    // No white space is a printable ASCII character, so most texts need no look at their characters.
    const auto is_printable = [](char c) { return c > ' ' && c < 0x7F; };
    if (text.empty() || (is_printable(text.front()) && is_printable(text.back()))) return text;
    return base::trim(text);
}

/// The text as a number, or `fallback`. Rotations and resting velocities are mostly single digits, which
/// read as the full reading would read them.
float number_or(std::string_view text, float fallback) {
    if (text.size() == 1 && base::is_digit(text.front())) return static_cast<float>(text.front() - '0');
    return base::parse_float(text).value_or(fallback);
}

}  // namespace

Element Element::child(std::string_view tag) const {
    const std::uint64_t key = tag_key(tag);
    for (std::size_t at = 1; at < nodes_.size(); at += 1 + nodes_[at].descendants) {
        const Node& node = nodes_[at];
        if (node.key == key && (tag.size() <= kKeyBytes || node.tag == tag))
            return Element(nodes_.subspan(at, 1 + node.descendants));
    }
    return {};
}

std::string_view Element::text() const {
    return exists() ? trimmed(nodes_.front().text) : "";
}

std::string Element::all_text() const {
    std::string all;
    for (const Node& node : nodes_) all += node.text;
    return all;
}

float Element::number(std::string_view tag, float fallback) const {
    return number_or(child(tag).text(), fallback);
}

void Element::read_numbers(const std::string_view* tags, const std::uint64_t* keys, float* numbers,
                           std::size_t count) const {
    std::array<bool, kMostTags> done{};
    std::size_t expected = 0;
    for (std::size_t at = 1; at < nodes_.size(); at += 1 + nodes_[at].descendants) {
        const Node& node = nodes_[at];
        for (std::size_t look = 0; look < count; ++look) {
            const std::size_t entry = expected + look < count ? expected + look : expected + look - count;
            if (node.key != keys[entry] || (tags[entry].size() > kKeyBytes && node.tag != tags[entry]))
                continue;
            if (!std::exchange(done[entry], true))
                numbers[entry] = number_or(trimmed(node.text), numbers[entry]);
            expected = entry + 1 < count ? entry + 1 : 0;
            break;
        }
    }
}

void ElementBuilder::open(std::string_view tag, std::uint64_t key) {
    if (!is_open()) {
        nodes_.clear();
        if (!copies_.empty()) copies_.clear();
    }
    open_.push_back(nodes_.size());
    // Field by field in place: a record built aside and copied whole would be read back wider than it was
    // just written.
    Node& node = nodes_.emplace_back();
    node.tag = tag;
    node.key = key;
}

void ElementBuilder::add_text(std::string_view written) {
    Node& node = nodes_[open_.back()];
    if (node.text.empty() && find_byte(written, '&') == std::string_view::npos) {
        node.text = written;
        return;
    }
    std::string& copy = copy_of_text();
    append_decoded(copy, written);
    nodes_[open_.back()].text = copy;
}

void ElementBuilder::add_cdata(std::string_view content) {
    Node& node = nodes_[open_.back()];
    if (node.text.empty()) {
        node.text = content;
        return;
    }
    std::string& copy = copy_of_text();
    copy += content;
    nodes_[open_.back()].text = copy;
}

void ElementBuilder::close() {
    nodes_[open_.back()].descendants = nodes_.size() - 1 - open_.back();
    open_.pop_back();
}

void ElementBuilder::add_escaped_leaf(std::string_view tag, std::uint64_t key, std::string_view written) {
    open(tag, key);
    add_text(written);
    close();
}

std::string& ElementBuilder::copy_of_text() {
    const std::size_t at = open_.back();
    if (copies_.empty() || copies_.back().first != at) copies_.emplace_back(at, nodes_[at].text);
    return copies_.back().second;
}

}  // namespace dod::xml
