#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/result.h"
#include "dod/binary/column_reader.h"
#include "dod/binary/referent_map.h"
#include "dod/binary/shared_strings.h"
#include "dod/dom.h"
#include "dod/error.h"
#include "dod/read_limits.h"

namespace dod::binary {

/// What the chunks of a file say. They are checked as they come and the tree is built at the end, so a file
/// that is refused has cost little, and each instance is filled in one visit instead of one for each column.
/// A chunk that fails changes nothing. The payloads must outlive this object.
class Contents {
public:
    using Outcome = base::Result<void, Error>;

    /// Each takes the payload of one chunk, decompressed.
    Outcome read_inst(base::ByteView payload);
    Outcome read_prop(base::ByteView payload);
    Outcome read_prnt(base::ByteView payload);
    Outcome read_sstr(base::ByteView payload);

    /// Makes the tree, and adds a warning for each loop of parents that had to be cut.
    dom::Dom build(std::vector<std::string>& warnings) &&;

private:
    /// The instances of one INST chunk.
    struct Run {
        std::string_view class_name;
        std::size_t count;
    };

    /// Consecutive PROP chunks of one class: a row for each instance, a column for each chunk.
    struct Sheet {
        std::vector<Id> rows;
        std::vector<std::string_view> names;
        std::vector<Column> columns;
    };

    /// What the columns say of one instance.
    struct Draft {
        dom::Properties properties;
        std::optional<std::string> name;
    };

    Sheet& sheet_for(std::int32_t class_index);
    /// The sheet of each run, where each sheet's rows are exactly the ids of one run, in order, and no run
    /// has two; none otherwise.
    std::optional<std::vector<Sheet*>> sheets_by_run();
    static std::vector<Name> interned_names(const Sheet& sheet);
    void fill(std::vector<Draft>& drafts, Sheet sheet) const;
    /// Adds one instance's values from the next row of the sheet.
    void fill_row(Draft& draft, Sheet& sheet, std::span<const Name> names) const;
    void link_parents(dom::Dom& dom) const;

    Allowance instances_{kMaxInstances};
    Allowance values_{kMaxValues};

    std::vector<Run> runs_;
    Id instance_count_ = 0;
    ReferentMap ids_;
    std::map<std::int32_t, std::vector<Referent>> classes_;

    std::vector<Sheet> sheets_;
    std::optional<std::int32_t> open_sheet_class_;
    std::shared_ptr<SharedStringTable> shared_strings_ = std::make_shared<SharedStringTable>();

    base::ByteView parent_pairs_;  ///< The array of children, then the array of parents.
};

}  // namespace dod::binary
