#include "dod/binary/writer.h"

#include <algorithm>
#include <map>
#include <span>
#include <vector>

#include "dod/binary/column_writer.h"
#include "dod/binary/fields.h"
#include "dod/binary/format.h"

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

class Writer {
public:
    explicit Writer(const dom::Dom& dom)
        : dom_(dom), order_(dom.walk()), referents_(dom.size(), kNoReferent) {
        for (Referent referent = 0; const Id id : order_) {
            referents_[id] = referent++;
            classes_[dom.get(id).class_name.text()].push_back(id);
        }
    }

    base::Bytes write() && {
        // The columns find the shared strings, which the file holds ahead of them.
        base::Bytes columns;
        for (std::size_t index = 0; const auto& [name, members] : classes_) {
            write_props(columns, index++, members);
        }

        base::Bytes out = header();
        if (!shared_strings_.empty()) chunk(out, "SSTR", shared_strings_.payload());
        for (std::size_t index = 0; const auto& [name, members] : classes_) {
            chunk(out, "INST", inst_payload(index++, name, members));
        }
        base::append(out, columns);
        chunk(out, "PRNT", prnt_payload());
        chunk(out, kEndChunk, base::as_bytes("</ziduvo>"));
        return out;
    }

private:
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

    /// A property's values, null where an instance has none.
    struct Gathered {
        TypeCode code;
        std::vector<const types::Variant*> values;
    };

    void write_props(base::Bytes& out, std::size_t class_index, std::span<const Id> members) {
        const std::vector<const types::Variant*> blank(members.size());
        std::map<std::string_view, Gathered> columns = {{"Name", {TypeCode::String, blank}}};
        std::vector<types::Variant> names;
        names.reserve(members.size());
        for (std::size_t row = 0; row < members.size(); ++row) {
            const dom::Instance& instance = dom_.get(members[row]);
            columns["Name"].values[row] = &names.emplace_back(dom_.name(members[row]));
            for (const auto& [name, value] : instance.properties) {
                columns.try_emplace(name.text(), type_code(value.kind()), blank).first->second.values[row] =
                    &value;
            }
        }
        for (auto& [name, column] : columns) {
            const types::Variant missing = default_value(column.code);
            std::ranges::replace(column.values, nullptr, &missing);
            base::Bytes payload = heading(class_index, name, std::to_underlying(column.code));
            write_values(payload, column.values, column.code, {referents_, shared_strings_});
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
    std::map<std::string_view, std::vector<Id>> classes_;
    SharedStringPool shared_strings_;
};

}  // namespace

base::Bytes to_bytes(const dom::Dom& dom) {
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
