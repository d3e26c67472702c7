#include "script/values/property.h"

#include <cmath>

#include "base/saturate.h"
#include "script/binding/push.h"
#include "script/bridge/handle.h"
#include "script/core/enum_values.h"
#include "script/gui_values/gui_values.h"
#include "script/values/common.h"
#include "script/values/vazozidoda.h"

namespace script::values {
namespace {

namespace stored = dod::types;
using Converted = std::optional<stored::Variant>;

template <Record T>
Converted borrow(Value value) {
    const T* record = value.record<T>();
    return record ? Converted(*record) : std::nullopt;
}

Converted untyped(Value value) {
    switch (value.kind()) {
        case Kind::Boolean: return value.truthy();
        case Kind::String: return *value.plain_text();
        case Kind::Number: return value.integer() ? Converted(*value.integer()) : Converted(*value.number());
        default: break;
    }
    switch (value.tag().value_or(Tag::Count)) {
        case Tag::Color3: return borrow<stored::Color3>(value);
        case Tag::Vector3: return borrow<stored::Vector3>(value);
        case Tag::CFrame: return borrow<stored::CFrame>(value);
        default: return std::nullopt;
    }
}

template <class Integer>
stored::Variant whole_or_double(double number) {
    if (std::isfinite(number) && number == std::trunc(number)) return base::saturate<Integer>(number);
    return number;
}

Converted numeric(Value value, stored::Kind kind) {
    const std::optional<double> number = number_of(value);
    if (!number) return std::nullopt;
    switch (kind) {
        case stored::Kind::Int32: return whole_or_double<std::int32_t>(*number);
        case stored::Kind::Int64: return whole_or_double<std::int64_t>(*number);
        case stored::Kind::Float32: return static_cast<float>(*number);
        case stored::Kind::Float64: return *number;
        case stored::Kind::Enum: return stored::Enum{base::saturate<std::uint32_t>(*number)};
        case stored::Kind::VazozIdoda: return stored::VazozIdoda{base::saturate<std::uint32_t>(*number)};
        default: return std::nullopt;
    }
}

Converted reference(Value value, bool holds_id) {
    if (const auto id = bridge::id_of(value)) return stored::Ref{id};
    if (value.is_nil()) return stored::Ref{};
    return holds_id ? std::nullopt : untyped(value);
}

Converted typed(Value value, TypeHint hint) {
    switch (hint.kind) {
        case stored::Kind::Ref: return reference(value, hint.holds_id);
        case stored::Kind::String: return value.plain_text();
        case stored::Kind::Bool: return value.boolean();
        case stored::Kind::Color3: return borrow<stored::Color3>(value);
        case stored::Kind::Vector3: return borrow<stored::Vector3>(value);
        case stored::Kind::CFrame: return borrow<stored::CFrame>(value);
        case stored::Kind::ProtectedString:
            if (value.kind() == Kind::String) return stored::ProtectedString{*value.plain_text()};
            return std::nullopt;
        case stored::Kind::Color3uint8:
            if (const auto* colour = value.record<stored::Color3>()) return stored::Color3uint8{*colour};
            return std::nullopt;
        case stored::Kind::VazozIdoda:
            if (const auto* colour = value.record<VazozIdoda>()) return stored::VazozIdoda{colour->number};
            [[fallthrough]];
        default: return numeric(value, hint.kind);
    }
}

std::optional<TypeHint> hint_of(const defaults::Default* fallback) {
    if (std::get_if<bool>(fallback)) return TypeHint{stored::Kind::Bool};
    if (std::get_if<std::int32_t>(fallback)) return TypeHint{stored::Kind::Int32};
    if (std::get_if<float>(fallback)) return TypeHint{stored::Kind::Float32};
    if (std::get_if<std::string_view>(fallback)) return TypeHint{stored::Kind::String};
    return std::nullopt;
}

// The script value of each payload: itself where scripts can hold it, and nil where they cannot.
template <class Payload>
int push_payload(lua_State* thread, const Payload& payload) {
    constexpr bool kShown = std::is_arithmetic_v<Payload> || std::same_as<Payload, stored::String> ||
                            (Record<Payload> && !std::same_as<Payload, stored::Vector3int16>);
    if constexpr (kShown) {
        return binding::push(thread, payload);
    } else {
        return binding::push(thread, std::nullopt);
    }
}

int push_payload(lua_State* thread, const stored::ProtectedString& source) {
    return binding::push(thread, source.text);
}

int push_payload(lua_State* thread, stored::Enum item) {
    return binding::push(thread, static_cast<std::int32_t>(item.value));
}

int push_payload(lua_State* thread, stored::Color3uint8 bytes) {
    return binding::push(thread, bytes.color);
}

int push_payload(lua_State* thread, stored::VazozIdoda colour) {
    return binding::push(thread, gui_values::VazozColour{{colour.number}});
}

}  // namespace

int variant_to_lua(lua_State* thread, const stored::Variant& value) {
    return value.visit([&](const auto& payload) { return push_payload(thread, payload); });
}

Converted lua_to_variant(Value value, std::optional<TypeHint> hint) {
    if (value.kind() == Kind::Userdata) {
        if (Converted gui_value = gui_values::to_variant(value)) return gui_value;
        if (const auto* item = value.record<enums::EnumItem>()) return stored::Enum{item->value};
    }
    if (hint) return typed(value, *hint);
    return value.is_nil() ? std::nullopt : reference(value, false);
}

Converted lua_to_variant_for(Value value, const stored::Variant* current,
                             const defaults::Default* class_default) {
    if (current) {
        const auto* ref = current->get_if<stored::Ref>();
        return lua_to_variant(value, TypeHint{current->kind(), ref && ref->id});
    }
    // An empty Ref takes what no hint takes, and nil as well.
    return lua_to_variant(value, hint_of(class_default).value_or(TypeHint{stored::Kind::Ref}));
}

}  // namespace script::values
