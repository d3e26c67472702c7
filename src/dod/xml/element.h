#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dod::xml {

/// The record of one element. Records lie in document order, each followed by those of its descendants.
struct Node {
    std::string_view tag;
    /// `tag`'s first seven bytes and its length, so that a search compares a word rather than the text.
    std::uint64_t key = 0;
    /// The character data directly inside it, decoded. It views the document itself unless it had to be
    /// decoded or joined from pieces.
    std::string_view text;
    std::size_t descendants = 0;
};

/// How many of a tag's bytes its key holds.
inline constexpr std::size_t kTagKeyBytes = 7;

/// The `key` of a node with this tag.
constexpr std::uint64_t tag_key(std::string_view tag) {
    std::uint64_t key = std::min<std::size_t>(tag.size(), 0xFF);
    for (std::size_t at = 0; at < std::min(tag.size(), kTagKeyBytes); ++at)
        key |= std::uint64_t{static_cast<std::uint8_t>(tag[at])} << (8 * (at + 1));
    return key;
}

/// Tags to find among an element's children, with their keys made once.
template <std::size_t Count>
struct ChildTags {
    constexpr explicit ChildTags(const std::array<std::string_view, Count>& tags) : names(tags) {
        for (std::size_t at = 0; at < Count; ++at) keys[at] = tag_key(names[at]);
    }

    std::array<std::string_view, Count> names;
    std::array<std::uint64_t, Count> keys{};
};

/// A view of an element and all inside it. A missing element has no text and no children.
class Element {
public:
    Element() = default;
    explicit Element(std::span<const Node> nodes) : nodes_(nodes) {}

    bool exists() const { return !nodes_.empty(); }
    bool has_children() const { return nodes_.size() > 1; }

    /// The first child with this tag.
    Element child(std::string_view tag) const;

    /// Its own text without the white space at the ends.
    std::string_view text() const;

    /// Its own text, then `all_text` of each child.
    std::string all_text() const;

    /// The text of a child as a number; `fallback` when it is missing or unreadable.
    float number(std::string_view tag, float fallback = 0) const;

    /// `number` for each of these distinct tags in one pass over the children, with `numbers` holding the
    /// fallbacks. Children written in the order of the tags are each matched at the first look.
    template <std::size_t Count>
    void read_numbers(const ChildTags<Count>& tags, std::array<float, Count>& numbers) const {
        static_assert(Count <= kMostTags);
        read_numbers(tags.names.data(), tags.keys.data(), numbers.data(), Count);
    }

private:
    static constexpr std::size_t kMostTags = 16;

    void read_numbers(const std::string_view* tags, const std::uint64_t* keys, float* numbers,
                      std::size_t count) const;

    std::span<const Node> nodes_;
};

/// Gathers one element from the tags and text inside it, and can then be used again. Its texts view the
/// document, which must outlive the element.
class ElementBuilder {
public:
    /// Whether an element has begun and not yet ended.
    bool is_open() const { return !open_.empty(); }

    /// How many elements have begun and not yet ended.
    std::size_t depth() const { return open_.size(); }

    /// Begins a child of the innermost open element, or a new outermost one.
    void open(std::string_view tag) { open(tag, tag_key(tag)); }

    /// `open` with the tag's `tag_key` made before.
    void open(std::string_view tag, std::uint64_t key);

    /// Adds character data, as written, to the innermost open element, decoding its references.
    void add_text(std::string_view written);

    /// Adds the content of a CDATA section to the innermost open element, as it stands.
    void add_cdata(std::string_view content);

    /// Ends the innermost open element.
    void close();

    /// `open`, `add_text` and `close` in one step, for a child without children of its own.
    void add_leaf(std::string_view tag, std::string_view written) { add_leaf(tag, tag_key(tag), written); }

    /// `add_leaf` with the tag's `tag_key` made before.
    void add_leaf(std::string_view tag, std::uint64_t key, std::string_view written) {
        if (std::ranges::find(written, '&') != written.end()) return add_escaped_leaf(tag, key, written);
        Node& node = nodes_.emplace_back();
        node.tag = tag;
        node.key = key;
        node.text = written;
    }

    /// The outermost element, from its end until the next `open`.
    Element element() const { return Element(nodes_); }

private:
    /// A leaf whose text holds references, which `add_text` resolves.
    void add_escaped_leaf(std::string_view tag, std::uint64_t key, std::string_view written);

    /// The innermost open element's text as a string of its own, from now on.
    std::string& copy_of_text();

    std::vector<Node> nodes_;
    std::vector<std::size_t> open_;
    /// The texts that are not views of the document, by the node that they belong to. A deque, since
    /// nodes view them.
    std::deque<std::pair<std::size_t, std::string>> copies_;
};

}  // namespace dod::xml
