#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "dod/geometry.h"
#include "dod/payloads.h"

namespace dod::types {

/// The kinds of value, in the order by which the writers' tables are indexed.
enum class Kind : std::uint8_t {
    String,
    BinaryString,
    ProtectedString,
    Bool,
    Int32,
    Int64,
    Float32,
    Float64,
    Enum,
    VazozIdoda,
    UDim,
    UDim2,
    Ray,
    Faces,
    Axes,
    Color3,
    Color3uint8,
    Vector2,
    Vector3,
    Vector2int16,
    Vector3int16,
    CFrame,
    OptionalCFrame,
    Ref,
    NumberSequence,
    ColorSequence,
    NumberRange,
    Rect,
    PhysicalProperties,
    SharedString,
    UniqueId,
    Font,
    SecurityCapabilities,
};

/// Questions about a list of payload types.
template <class... Types>
struct PayloadList {
    static constexpr std::size_t kCount = sizeof...(Types);

    template <class T>
    static constexpr bool kHolds = (std::is_same_v<T, Types> || ...);

    template <class T>
    static consteval Kind kind_of() {
        std::uint8_t index = 0;
        (void)((std::is_same_v<T, Types> || (++index, false)) || ...);
        return Kind{index};
    }

    /// A bit for each kind whose payload owns memory.
    static consteval std::uint64_t owning_kinds() {
        return (
            (std::uint64_t{!std::is_trivially_copyable_v<Types>} << std::to_underlying(kind_of<Types>())) |
            ...);
    }

    template <class Answer, class Value, class Visitor>
    static Answer visit(const Value& value, Visitor& visitor) {
        static constexpr Answer (*kCases[])(const Value&,
                                            Visitor&) = {[](const Value& held, Visitor& call) -> Answer {
            return call(*held.template get_if<Types>());
        }...};
        return kCases[std::to_underlying(value.kind())](value, visitor);
    }
};

/// The payload of each `Kind`, in the same order.
using Payloads =
    PayloadList<String, BinaryString, ProtectedString, bool, std::int32_t, std::int64_t, float, double, Enum,
                VazozIdoda, UDim, UDim2, Ray, Faces, Axes, Color3, Color3uint8, Vector2, Vector3,
                Vector2int16, Vector3int16, CFrame, OptionalCFrame, Ref, NumberSequence, ColorSequence,
                NumberRange, Rect, PhysicalProperties, SharedString, UniqueId, Font, SecurityCapabilities>;

inline constexpr std::size_t kKindCount = Payloads::kCount;
static_assert(Payloads::kind_of<SecurityCapabilities>() == Kind::SecurityCapabilities);

template <class T>
concept Payload = Payloads::kHolds<T>;

/// A payload that lies inside the value and owns no memory.
template <class T>
concept PlainPayload = Payload<T> && std::is_trivially_copyable_v<T>;

/// One property value. Plain payloads and short Strings lie inline; other payloads that own memory are
/// immutable and shared between copies, so a copy is always cheap.
class Variant {
public:
    /// A String up to this long lies inline, in the form that `std::string` keeps without a heap block (as
    /// long as an empty string's capacity): most names are this short, and cost neither a block of their own
    /// nor a visit to one when they go.
    static constexpr std::size_t kShortString = 15;

    template <Payload T>
    Variant(T payload) : kind_(std::to_underlying(Payloads::kind_of<T>())) {
        if constexpr (std::is_trivially_copyable_v<T>) {
            static_assert(sizeof(T) <= sizeof(storage_));
            new (storage_) T(payload);
        } else if constexpr (std::is_same_v<T, String>) {
            hold_text(std::move(payload));
        } else {
            new (storage_) Shared(std::make_shared<const T>(std::move(payload)));
        }
    }
    Variant(std::string_view text) : kind_(std::to_underlying(Kind::String)) { hold_text(text); }
    Variant(const char* text) : Variant(std::string_view(text)) {}

    /// A String whose text lies in a block of its own however short it is, so that its copies share one
    /// address for as long as any of them lives.
    static Variant shared_text(std::string_view text) { return Variant(text, SharedText{}); }

    Variant(const Variant& other) noexcept { adopt(other); }
    Variant(Variant&& other) noexcept { adopt(std::move(other)); }
    Variant& operator=(Variant other) noexcept {
        release();
        adopt(std::move(other));
        return *this;
    }
    ~Variant() { release(); }

    Kind kind() const { return Kind{static_cast<std::uint8_t>(kind_)}; }

    template <Payload T>
    bool is() const {
        return kind_ == std::to_underlying(Payloads::kind_of<T>());
    }

    /// The payload, or null when the value is of another kind.
    template <Payload T>
    const T* get_if() const {
        if (!is<T>()) return nullptr;
        if constexpr (std::is_trivially_copyable_v<T>) {
            return std::launder(reinterpret_cast<const T*>(storage_));
        } else if constexpr (std::is_same_v<T, String>) {
            return holds_short_text() ? &short_text() : static_cast<const T*>(shared().get());
        } else {
            return static_cast<const T*>(shared().get());
        }
    }

    /// Where the payload is a `T`, overwrites it and answers whether the new one differs, as by `==`; else
    /// none, and no change.
    template <PlainPayload T>
    std::optional<bool> replace(T payload) {
        if (!is<T>()) return std::nullopt;
        T& held = *std::launder(reinterpret_cast<T*>(storage_));
        const bool differs = !(held == payload);
        held = payload;
        return differs;
    }

    /// Calls `visitor` with the payload.
    template <class Visitor>
    decltype(auto) visit(Visitor&& visitor) const {
        return Payloads::visit<std::invoke_result_t<Visitor&, const String&>>(*this, visitor);
    }

    /// The value of an Int32, Int64, Float32 or Float64.
    std::optional<double> number() const;

    /// The content of a String, BinaryString or ProtectedString.
    std::optional<std::string_view> characters() const;

    /// Whether the payload is a shared one. Any other value needs no destructor call.
    bool owns_memory() const { return is_owning_kind() && !holds_short_text(); }

    /// Whether both are copies of one value that owns memory. A cache keeps a copy and asks this.
    bool shares_payload_with(const Variant& other) const {
        return owns_memory() && other.owns_memory() && shared() == other.shared();
    }

    /// The same kind and an equal payload.
    bool operator==(const Variant& other) const;

private:
    using Shared = std::shared_ptr<const void>;

    struct SharedText {};
    Variant(std::string_view text, SharedText) : kind_(std::to_underlying(Kind::String)) {
        new (storage_) Shared(std::make_shared<const String>(text));
        mark_short_text(false);
    }

    /// For a String, the byte after the text that tells a short one from a shared one.
    static constexpr std::size_t kTextForm = sizeof(String);

    const Shared& shared() const { return *std::launder(reinterpret_cast<const Shared*>(storage_)); }
    Shared& shared() { return *std::launder(reinterpret_cast<Shared*>(storage_)); }
    const String& short_text() const { return *std::launder(reinterpret_cast<const String*>(storage_)); }
    String& short_text() { return *std::launder(reinterpret_cast<String*>(storage_)); }

    bool is_owning_kind() const { return Payloads::owning_kinds() >> kind_ & 1; }
    bool holds_short_text() const {
        return kind_ == std::to_underlying(Kind::String) && storage_[kTextForm] != std::byte{0};
    }
    void mark_short_text(bool is_short) { storage_[kTextForm] = std::byte{is_short}; }

    // Built from the characters, never by a move, since a moved string may bring a heap block however
    // short it is.
    void hold_text(std::string_view text) {
        const bool is_short = text.size() <= kShortString;
        if (is_short) {
            new (storage_) String(text);
        } else {
            new (storage_) Shared(std::make_shared<const String>(text));
        }
        mark_short_text(is_short);
    }
    void hold_text(String&& text) {
        if (text.size() <= kShortString) return hold_text(std::string_view(text));
        new (storage_) Shared(std::make_shared<const String>(std::move(text)));
        mark_short_text(false);
    }

    void adopt(const Variant& other) {
        kind_ = other.kind_;
        if (is_owning_kind()) [[unlikely]]
            return share(other);
        std::memcpy(storage_, other.storage_, sizeof(storage_));
    }
    void adopt(Variant&& other) {
        kind_ = other.kind_;
        if (is_owning_kind()) [[unlikely]]
            return take(std::move(other));
        std::memcpy(storage_, other.storage_, sizeof(storage_));
    }
    void share(const Variant& other);
    void take(Variant&& other) noexcept;

    // A short String lies in the local buffer of its `std::string` and frees nothing.
    void release() {
        if (owns_memory()) shared().~Shared();
    }

    alignas(Shared) std::byte storage_[sizeof(OptionalCFrame)];
    static_assert(kTextForm < sizeof(OptionalCFrame) && alignof(String) <= alignof(Shared));
    /// A `Kind` in a whole word. Copies read it back with wide loads just after it is stored, and a byte
    /// store cannot be forwarded to those.
    std::uint32_t kind_;
};

/// A String when the bytes are valid UTF-8, else a BinaryString. Files do not tell the two apart.
Variant text_or_binary(std::string_view bytes);

}  // namespace dod::types
