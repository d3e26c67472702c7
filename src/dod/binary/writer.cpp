#include "dod/binary/writer.h"

#include <algorithm>
#include <limits>
#include <map>
#include <span>
#include <vector>

#include <fmt/format.h>

#include "dod/binary/column_writer.h"
#include "dod/binary/fields.h"
#include "dod/binary/format.h"
#include "dod/read_limits.h"

namespace dod::binary {
namespace {

/// How INST and PROP chunks begin.
base::Bytes heading(std::size_t class_index, std::string_view name, std::uint8_t code) {
    base::Bytes payload;
    append_count(payload, class_index);
    append_string(payload, name);
    payload.push_back(code);
    return payload;
}

/// The bytes of what `heading` makes.
std::uint64_t heading_bytes(std::string_view name) {
    return 2 * sizeof(std::uint32_t) + name.size() + 1;
}

/// Refuses a tree as the reader would, in words of the limit that it crosses.
base::Result<void, Error> refuse(std::string_view what, std::uint64_t amount, std::uint64_t limit) {
    return base::fail(
        Error::too_large_for_binary(fmt::format("{} {}, where it may hold {}", amount, what, limit)));
}

/// A property of a class: a PROP chunk, with a value for every instance.
struct Column {
    Name name;
    TypeCode code;                 ///< The code of the first value met.
    std::size_t held = 0;          ///< The instances with a value of their own; the others get a default.
    std::uint64_t held_bytes = 0;  ///< What their values take, as `value_bytes` counts.
    std::size_t index = 0;         ///< Its place in the order of the names.
};

/// The instances of one class, and its properties.
struct Class {
    std::vector<Id> members;                     ///< In walk order.
    std::map<std::string_view, Column> columns;  ///< In byte order of the names.
};

/// Finds the columns of the properties of one instance after another.
class ColumnFinder {
public:
    explicit ColumnFinder(Class& group) : group_(group) {}

    /// The column of the property at that position among an instance's properties; a new name gets a new
    /// column with the code of the value.
    Column& operator()(std::size_t position, Name name, const types::Variant& value) {
        if (position == at_position_.size()) at_position_.push_back(nullptr);
        Column*& column = at_position_[position];
        if (!column || column->name != name) {
            column = &group_.columns.try_emplace(name.text(), name, type_code(value.kind())).first->second;
        }
        return *column;
    }

private:
    Class& group_;
    // Instances of a class mostly hold their properties in the same order, so the column of a position is
    // first looked for where the instance before had it.
    std::vector<Column*> at_position_;
};

// A column whose values have one size, or one of a few, cannot make a chunk too long within the limit of
// values, so only a column of texts, sequences or fonts has to be measured exactly.
static_assert(kMaxValues * kWidestFixedValue + 2 * sizeof(std::uint32_t) + kLongestName + 1 <=
              std::numeric_limits<std::uint32_t>::max());

class Writer {
public:
    explicit Writer(const dom::Dom& dom)
        : dom_(dom), order_(dom.walk()), referents_(dom.size(), kNoReferent) {
        for (Referent referent = 0; const Id id : order_) {
            referents_[id] = referent++;
            classes_[dom.get(id).class_name.text()].members.push_back(id);
        }
    }

    base::Result<base::Bytes, Error> write() && {
        TRY(plan());
        // The columns find the shared strings, which the file holds ahead of them.
        base::Bytes columns;
        for (std::size_t index = 0; auto& [name, group] : classes_) {
            write_props(columns, index++, group);
        }

        base::Bytes out = header();
        if (!shared_strings_.empty()) chunk(out, "SSTR", shared_strings_.payload());
        for (std::size_t index = 0; const auto& [name, group] : classes_) {
            chunk(out, "INST", inst_payload(index++, name, group.members));
        }
        base::append(out, columns);
        chunk(out, "PRNT", prnt_payload());
        chunk(out, kEndChunk, base::as_bytes("</ziduvo>"));
        return out;
    }

private:
    /// Finds the columns of each class, and refuses a tree that the reader would refuse, before a byte of it
    /// is written: the format gives every instance of a class every property that one of them has, so a
    /// small tree can make a file far beyond what the reader takes.
    base::Result<void, Error> plan() {
        if (order_.size() > kMaxInstances) return refuse("instances", order_.size(), kMaxInstances);
        std::uint64_t values = 0;
        for (auto& [name, group] : classes_) {
            if (name.size() > kLongestName) return refuse("bytes in a class name", name.size(), kLongestName);
            find_columns(group);
            values += group.members.size() * group.columns.size();
        }
        if (values > kMaxValues) return refuse("property values", values, kMaxValues);

        for (const auto& [name, group] : classes_) {
            for (const auto& [property, column] : group.columns) {
                if (property.size() > kLongestName) {
                    return refuse("bytes in a property name", property.size(), kLongestName);
                }
                const std::uint64_t missing = group.members.size() - column.held;
                const std::uint64_t bytes = heading_bytes(property) + column.held_bytes +
                                            missing * value_bytes(column.code, default_value(column.code));
                if (bytes > std::numeric_limits<std::uint32_t>::max()) {
                    return refuse("bytes in one chunk", bytes, std::numeric_limits<std::uint32_t>::max());
                }
            }
        }
        return {};
    }

    void find_columns(Class& group) const {
        Column& names = group.columns.try_emplace("Name", "Name"_name, TypeCode::String).first->second;
        ColumnFinder find(group);
        for (const Id id : group.members) {
            bool named = false;
            for (std::size_t position = 0; const auto& [name, value] : dom_.get(id).properties) {
                Column& column = find(position++, name, value);
                ++column.held;
                column.held_bytes += value_bytes(column.code, value);
                named = named || name == "Name"_name;
            }
            if (!named) {
                ++names.held;
                // Written as a text.
                names.held_bytes += sizeof(std::uint32_t) + dom_.name(id).size();
            }
        }
        for (std::size_t index = 0; auto& [name, column] : group.columns) column.index = index++;
    }

    base::Bytes header() const {
        base::Bytes out = base::to_bytes(kMagic);
        base::append_number<std::uint16_t>(out, 0);
        append_count(out, classes_.size());
        append_count(out, order_.size());
        out.resize(kHeaderSize);
        return out;
    }

    base::Bytes inst_payload(std::size_t index, std::string_view name, std::span<const Id> members) const {
        std::vector<Referent> referents;
        for (const Id id : members) referents.push_back(referents_[id]);
        base::Bytes payload = heading(index, name, 0);
        append_count(payload, members.size());
        encode_referents(payload, referents);
        return payload;
    }

    void write_props(base::Bytes& out, std::size_t class_index, Class& group) {
        const std::size_t rows = group.members.size();
        // Null where an instance has no value of its own.
        std::vector<std::vector<const types::Variant*>> columns(group.columns.size(),
                                                                std::vector<const types::Variant*>(rows));
        // Reserved, so that the names stay where they are.
        std::vector<types::Variant> names;
        names.reserve(rows);
        ColumnFinder find(group);
        auto& named = columns[group.columns.at("Name").index];
        for (std::size_t row = 0; row < rows; ++row) {
            const Id id = group.members[row];
            for (std::size_t position = 0; const auto& [name, value] : dom_.get(id).properties) {
                columns[find(position++, name, value).index][row] = &value;
            }
            if (!named[row]) named[row] = &names.emplace_back(dom_.name(id));
        }

        for (const auto& [name, column] : group.columns) {
            std::vector<const types::Variant*>& values = columns[column.index];
            const types::Variant missing = default_value(column.code);
            std::ranges::replace(values, nullptr, &missing);
            base::Bytes payload = heading(class_index, name, std::to_underlying(column.code));
            write_values(payload, values, column.code, {referents_, shared_strings_});
            chunk(out, "PROP", payload);
        }
    }

    base::Bytes prnt_payload() const {
        std::vector<Referent> children, parents;
        for (const Id id : order_) {
            const auto parent = dom_.get(id).parent;
            children.push_back(referents_[id]);
            parents.push_back(parent ? referents_[*parent] : kNoReferent);
        }
        base::Bytes payload = {0};
        append_count(payload, order_.size());
        encode_referents(payload, children);
        encode_referents(payload, parents);
        return payload;
    }

    const dom::Dom& dom_;
    const std::vector<Id> order_;
    std::vector<Referent> referents_;
    std::map<std::string_view, Class> classes_;
    SharedStringPool shared_strings_;
};

}  // namespace

base::Result<base::Bytes, Error> to_bytes(const dom::Dom& dom) {
    return Writer(dom).write();
}

void chunk(base::Bytes& out, std::string_view name, base::ByteView payload) {
    base::append(out, name);
    append_count(out, 0);
    append_count(out, payload.size());
    append_count(out, 0);
    base::append(out, payload);
}

}  // namespace dod::binary
