#include "dod/xml/writer.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "dod/xml/value_writer.h"

namespace dod::xml {
namespace {

constexpr std::string_view kRootTag = R"(<ziduvo xmlns:xmime="http://www.w3.org/2005/05/xmlmime")"
                                      R"( xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance")"
                                      R"( xsi:noNamespaceSchemaLocation="ziduvo.xsd" version="4">)";

/// Without an end to the indent, the document would grow with the square of the tree's depth.
constexpr std::size_t kDeepestIndent = 64;

class Writer {
public:
    explicit Writer(const dom::Dom& dom) : dom_(dom), positions_(dom.size(), dom::kNoId) {}

    base::Bytes write() && {
        const std::vector<Id> order = dom_.walk();
        for (Id position = 0; const Id id : order) positions_[id] = position++;

        line(0, kRootTag);
        for (const Id id : order) {
            close_items_below(dom_.get(id).parent);
            open_item(id);
        }
        close_items_below(std::nullopt);
        line(0, "</ziduvo>");
        return std::move(out_);
    }

private:
    void open_item(Id id) {
        const dom::Instance& instance = dom_.get(id);
        open_.push_back(id);
        const std::size_t depth = open_.size();
        line(depth, fmt::format(R"(<Item class="{}" referent="{}">)", escape(instance.class_name.text()),
                                referent_text(id, positions_)));

        dom::Properties properties = instance.properties;
        if (!properties.find("Name"_name)) properties.assign("Name"_name, dom_.name(id));
        line(depth + 1, "<Properties>");
        for (const auto& [name, value] : properties.sorted()) {
            line(depth + 2, fmt::format(R"(<{0} name="{1}">{2}</{0}>)", tag_of(value.kind()),
                                        escape(name.text()), write_value(value, positions_)));
        }
        line(depth + 1, "</Properties>");
    }

    void close_items_below(std::optional<Id> parent) {
        for (; !open_.empty() && open_.back() != parent; open_.pop_back()) line(open_.size(), "</Item>");
    }

    void line(std::size_t depth, std::string_view text) {
        out_.insert(out_.end(), 2 * std::min(depth, kDeepestIndent), ' ');
        base::append(out_, text);
        out_.push_back('\n');
    }

    const dom::Dom& dom_;
    std::vector<Id> positions_;
    std::vector<Id> open_;
    base::Bytes out_;
};

}  // namespace

base::Bytes to_bytes(const dom::Dom& dom) {
    return Writer(dom).write();
}

}  // namespace dod::xml
