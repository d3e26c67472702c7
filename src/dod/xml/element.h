#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dod::xml {

/// The record of one element. Records lie in document order, each followed by those of its descendants.
struct Node {
    std::string_view tag;
    std::string text;  ///< The character data directly inside it, decoded.
    std::size_t descendants = 0;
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

private:
    std::span<const Node> nodes_;
};

/// Gathers one element from the tags and text inside it, and can then be used again.
class ElementBuilder {
public:
    /// Whether an element has begun and not yet ended.
    bool is_open() const { return !open_.empty(); }

    /// Begins a child of the innermost open element, or a new outermost one.
    void open(std::string_view tag);

    /// The text of the innermost open element.
    std::string& text() { return nodes_[open_.back()].text; }

    /// Ends the innermost open element.
    void close();

    /// The outermost element, from its end until the next `open`.
    Element element() const { return Element(nodes_); }

private:
    std::vector<Node> nodes_;
    std::vector<std::size_t> open_;
};

}  // namespace dod::xml
