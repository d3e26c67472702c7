#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

#include "dod/dom.h"

namespace support {

/// A tree for GUI tests, which starts with one ScreenGui.
struct GuiTree {
    using Properties = std::initializer_list<std::pair<std::string_view, dod::types::Variant>>;

    /// Adds an instance that is named after its class, unless the properties hold a Name.
    dod::Id add(std::string_view class_name, std::optional<dod::Id> parent, Properties properties = {}) {
        const dod::Id id = dom.insert(dod::Name(class_name), class_name, parent);
        set(id, properties);
        return id;
    }

    /// Adds a GUI object whose Position and Size are offsets.
    dod::Id add_at(std::string_view class_name, dod::Id parent, std::array<int, 4> box,
                   Properties properties = {}) {
        const dod::Id id = add(class_name, parent,
                               {{"Position", offsets(box[0], box[1])}, {"Size", offsets(box[2], box[3])}});
        set(id, properties);
        return id;
    }

    void set(dod::Id id, Properties properties) {
        for (const auto& [name, value] : properties) dom.set(id, dod::Name(name), value);
    }

    static dod::types::UDim2 offsets(int x, int y) { return {{0, x}, {0, y}}; }
    static dod::types::UDim2 shares(float x, float y) { return {{x, 0}, {y, 0}}; }

    dod::dom::Dom dom;
    dod::Id screen = add("ScreenGui", std::nullopt);
};

}  // namespace support
