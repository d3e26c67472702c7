#include "dod/xml/element.h"

#include "base/number_text.h"
#include "base/text.h"

namespace dod::xml {

Element Element::child(std::string_view tag) const {
    for (std::size_t at = 1; at < nodes_.size(); at += 1 + nodes_[at].descendants) {
        if (nodes_[at].tag == tag) return Element(nodes_.subspan(at, 1 + nodes_[at].descendants));
    }
    return {};
}

std::string_view Element::text() const {
    return exists() ? base::trim(nodes_.front().text) : "";
}

std::string Element::all_text() const {
    std::string all;
    for (const Node& node : nodes_) all += node.text;
    return all;
}

float Element::number(std::string_view tag, float fallback) const {
    return base::parse_float(child(tag).text()).value_or(fallback);
}

void ElementBuilder::open(std::string_view tag) {
    if (!is_open()) nodes_.clear();
    open_.push_back(nodes_.size());
    nodes_.push_back({tag});
}

void ElementBuilder::close() {
    nodes_[open_.back()].descendants = nodes_.size() - 1 - open_.back();
    open_.pop_back();
}

}  // namespace dod::xml
