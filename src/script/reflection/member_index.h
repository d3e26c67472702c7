#pragma once

#include <initializer_list>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "script/reflection/classes.h"

namespace script::tables {

/// Finds a member's row by hash, so that only the few classes that list the name are tested.
template <typename Row>
class MemberIndex {
public:
    /// Rows of earlier tables win. The tables must outlive the index.
    MemberIndex(std::initializer_list<std::span<const Row>> tables) {
        for (const std::span<const Row> table : tables) {
            for (const Row& row : table) rows_[row.member].push_back(&row);
        }
    }

    /// The first row of that member for the class or one of its ancestors; null when there is none.
    const Row* find(std::string_view class_name, std::string_view member) const {
        const auto named = rows_.find(member);
        if (named == rows_.end()) return nullptr;
        for (const Row* row : named->second) {
            if (classes::is_a(class_name, row->class_name)) return row;
        }
        return nullptr;
    }

private:
    std::unordered_map<std::string_view, std::vector<const Row*>> rows_;
};

}  // namespace script::tables
