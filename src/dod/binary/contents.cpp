/*
 * Gathers what the chunks of a file say, then turns it into a tree. The read methods check each
 * payload, number the instances in the order that INST chunks list them and group columns into
 * sheets, while names and parent links stay views into the payloads. `build` inserts the instances
 * in that same order, so the numbers serve as ids, and links parents last. An INST must precede
 * the PROP chunks of its class, which take their row count from it.
 */
#include "dod/binary/contents.h"

#include <algorithm>
#include <span>
#include <utility>

#include "base/utf8.h"
#include "dod/binary/fields.h"

namespace dod::binary {
namespace {

auto truncated() {
    return base::fail(Error::truncated());
}

/// How INST and PROP chunks begin.
struct Heading {
    std::int32_t class_index;
    std::string_view name;
    std::uint8_t code;
};

base::Result<Heading, Error> take_heading(base::ByteReader& reader) {
    const auto class_index = reader.read<std::int32_t>();
    const auto name = take_string(reader);
    const auto code = reader.read<std::uint8_t>();
    if (!class_index || !name || !code) return truncated();
    if (name->size() > kLongestName) return base::fail(Error::xml("the name is too long"));
    return Heading{*class_index, *name, *code};
}

Name intern(std::string_view bytes) {
    return Name(base::utf8::lossy(bytes));
}

/// Makes the lowest id of each loop of parents a root, and answers how many there were.
std::size_t cut_loops(dom::Dom& dom) {
    std::size_t loops = 0;
    // A climb marks what it passes with its starting point. Meeting its own mark is a loop, and meeting an
    // earlier one is the way to a root.
    std::vector<Id> marks(dom.size(), dom::kNoId);
    for (Id start = 0; start < dom.size(); ++start) {
        std::optional<Id> at = start;
        for (; at && marks[*at] == dom::kNoId; at = dom.get(*at).parent) marks[*at] = start;
        if (!at || marks[*at] != start) continue;

        // The meeting point is on the loop even where `start` only leads into it. If 0 has parent
        // 2, 2 has parent 1 and 1 has parent 2, the climb from 0 meets its mark at 2, the walk
        // adds 1, and 1 becomes the root.
        Id lowest = *at;
        for (auto id = dom.get(*at).parent; id != at; id = dom.get(*id).parent)
            lowest = std::min(lowest, *id);
        dom.reparent(lowest, std::nullopt);
        ++loops;
    }
    return loops;
}

}  // namespace

Contents::Outcome Contents::read_inst(base::ByteView payload) {
    base::ByteReader reader(payload);
    const Heading heading = TRY(take_heading(reader));
    const base::ByteView planes = TRY_OR(truncated(), take_counted(reader, sizeof(Referent)));
    TRY(instances_.spend(planes.size() / sizeof(Referent)));

    // A later INST with the same class index replaces these referents for the PROP chunks after
    // it, but the run of the earlier one is still built.
    const auto& referents = classes_[heading.class_index] = decode_referents(planes);
    for (const Referent referent : referents) ids_.assign(referent, instance_count_++);
    // An empty run would share its first id with the next run, and `sheets_by_run` needs the
    // starts to differ.
    if (!referents.empty()) runs_.push_back({heading.name, referents.size()});
    // Referents may have changed their meaning.
    open_sheet_class_.reset();
    return {};
}

Contents::Outcome Contents::read_prop(base::ByteView payload) {
    base::ByteReader reader(payload);
    const Heading heading = TRY(take_heading(reader));
    const TypeCode code{heading.code};
    const auto members = classes_.find(heading.class_index);
    // Both cases count as success, so such a column is dropped without a warning.
    if (members == classes_.end() || !is_known(code)) return {};

    const std::size_t count = members->second.size();
    Column column = TRY_OR(truncated(), read_values(reader, code, count, shared_strings_));
    // This keeps every sheet from being without rows, so `sheets_by_run` can take the first row
    // unchecked.
    if (count == 0) return {};
    TRY(values_.spend(count));
    Sheet& sheet = sheet_for(heading.class_index);
    sheet.names.push_back(heading.name);
    sheet.columns.push_back(std::move(column));
    return {};
}

Contents::Outcome Contents::read_prnt(base::ByteView payload) {
    base::ByteReader reader(payload);
    if (!reader.take(1)) return truncated();
    // For 3 pairs this takes 24 bytes, 12 for each array. A later PRNT chunk replaces the pairs of
    // an earlier one.
    parent_pairs_ = TRY_OR(truncated(), take_counted(reader, 2 * sizeof(Referent)));
    return {};
}

Contents::Outcome Contents::read_sstr(base::ByteView payload) {
    shared_strings_ =
        std::make_shared<SharedStringTable>(TRY_OR(truncated(), SharedStringTable::read(payload)));
    return {};
}

dom::Dom Contents::build(std::vector<std::string>& warnings) && {
    dom::Dom dom;
    dom.reserve(instance_count_);
    if (const std::optional<std::vector<Sheet*>> sheets = sheets_by_run()) {
        // Each instance is filled as it is made, while its values are still in the cache.
        for (std::size_t index = 0; index < runs_.size(); ++index) {
            const Run& run = runs_[index];
            const Name class_name = intern(run.class_name);
            Sheet* sheet = (*sheets)[index];
            const std::vector<Name> names = sheet ? interned_names(*sheet) : std::vector<Name>();
            for (std::size_t made = 0; made < run.count; ++made) {
                Draft draft;
                if (sheet) fill_row(draft, *sheet, names);
                dom.insert(class_name, draft.name ? *draft.name : class_name.text(), std::nullopt,
                           std::move(draft.properties));
            }
        }
    } else {
        // Here a sheet's rows may belong to ids in some other order, so all drafts are gathered
        // first. Each is then picked up by its id, which equals the size of the tree just before
        // the insertion.
        std::vector<Draft> drafts(instance_count_);
        for (Sheet& sheet : sheets_) fill(drafts, std::move(sheet));
        for (const Run& run : runs_) {
            const Name class_name = intern(run.class_name);
            for (std::size_t made = 0; made < run.count; ++made) {
                auto& [properties, name] = drafts[dom.size()];
                dom.insert(class_name, name ? *name : class_name.text(), std::nullopt, std::move(properties));
            }
        }
    }
    link_parents(dom);
    warnings.insert(warnings.end(), cut_loops(dom), "PRNT chunk: a parent link makes a loop");
    return dom;
}

std::optional<std::vector<Contents::Sheet*>> Contents::sheets_by_run() {
    // Runs hold consecutive ids from 0, in order.
    std::vector<Id> starts(runs_.size());
    Id start = 0;
    for (std::size_t index = 0; index < runs_.size(); start += runs_[index++].count) starts[index] = start;

    std::vector<Sheet*> sheets(runs_.size(), nullptr);
    for (Sheet& sheet : sheets_) {
        const Id first = sheet.rows.front();
        // Runs of 2 and 3 instances start at 0 and 2. Rows 2, 3, 4 find the second run, while rows
        // 4, 3, 2 begin past the last start and send `build` to its drafts.
        const auto run = std::ranges::lower_bound(starts, first);
        if (run == starts.end() || *run != first) return std::nullopt;
        const auto index = static_cast<std::size_t>(run - starts.begin());
        if (sheets[index] || runs_[index].count != sheet.rows.size()) return std::nullopt;
        for (std::size_t row = 0; row < sheet.rows.size(); ++row) {
            if (sheet.rows[row] != first + row) return std::nullopt;
        }
        sheets[index] = &sheet;
    }
    return sheets;
}

Contents::Sheet& Contents::sheet_for(std::int32_t class_index) {
    // Only the last sheet can grow, so coming back to a class after a column of another one opens
    // a second sheet with the same rows.
    if (std::exchange(open_sheet_class_, class_index) != class_index) {
        const std::vector<Referent>& referents = classes_.at(class_index);
        std::vector<Id>& rows = sheets_.emplace_back().rows;
        rows.reserve(referents.size());
        // `read_inst` has assigned an id to each referent of the class, so the lookup has a value.
        for (const Referent referent : referents) rows.push_back(*ids_[referent]);
    }
    return sheets_.back();
}

std::vector<Name> Contents::interned_names(const Sheet& sheet) {
    std::vector<Name> names(sheet.names.size());
    std::ranges::transform(sheet.names, names.begin(), intern);
    return names;
}

// The sheet is moved in, so its columns are released before the next sheet is filled. Rows must be
// visited in order, as a column is asked for its next value and not for a given row.
void Contents::fill(std::vector<Draft>& drafts, Sheet sheet) const {
    const std::vector<Name> names = interned_names(sheet);
    for (const Id id : sheet.rows) fill_row(drafts[id], sheet, names);
}

void Contents::fill_row(Draft& draft, Sheet& sheet, std::span<const Name> names) const {
    auto& [properties, name] = draft;
    properties.reserve(names.size());
    for (std::size_t column = 0; column < names.size(); ++column) {
        const types::Variant& value = properties.emplace(names[column], sheet.columns[column]);
        // The column holds the file's referent, which is translated only now because the INST of
        // the target may come after the PROP. A referent without an id leaves an empty reference.
        if (const auto* ref = value.get_if<types::Ref>(); ref && ref->id) {
            properties.assign(names[column], types::Ref{ids_[static_cast<Referent>(*ref->id)]});
        } else if (value.is<types::String>() && names[column] == "Name"_name) {
            name = *value.get_if<types::String>();
        }
    }
}

void Contents::link_parents(dom::Dom& dom) const {
    const std::size_t half = parent_pairs_.size() / 2;
    // Each array has its own chain of differences starting from 0, so the halves are decoded
    // separately.
    const std::vector<Referent> children = decode_referents(parent_pairs_.first(half));
    const std::vector<Referent> parents = decode_referents(parent_pairs_.last(half));
    for (std::size_t pair = 0; pair < children.size(); ++pair) {
        // A child without an id is ignored, and a parent without one makes the child a root.
        if (const auto child = ids_[children[pair]]) dom.reparent(*child, ids_[parents[pair]]);
    }
}

}  // namespace dod::binary
