/*
 * Does the work on property values that a copy of raw bytes cannot: `adopt` sends the kinds that
 * may own memory to `share` or `take`, which build a string or a shared pointer in raw storage.
 */
#include "dod/types.h"

#include "base/utf8.h"

namespace dod::types {

std::optional<double> Variant::number() const {
    switch (kind()) {
        case Kind::Int32: return *get_if<std::int32_t>();
        // Beyond 2^53 a double skips integers: 9007199254740993 reads as 9007199254740992.
        case Kind::Int64: return static_cast<double>(*get_if<std::int64_t>());
        case Kind::Float32: return *get_if<float>();
        case Kind::Float64: return *get_if<double>();
        default: return std::nullopt;
    }
}

std::optional<std::string_view> Variant::characters() const {
    switch (kind()) {
        case Kind::String: return *get_if<String>();
        case Kind::BinaryString: return base::as_text(get_if<BinaryString>()->bytes);
        case Kind::ProtectedString: return get_if<ProtectedString>()->text;
        default: return std::nullopt;
    }
}

void Variant::share(const Variant& other) {
    const bool is_short = other.holds_short_text();
    if (is_short) {
        new (storage_) String(other.short_text());
    } else {
        new (storage_) Shared(other.shared());
    }
    mark_short_text(is_short);
}

// A shared source is left with a null pointer but its old kind, so its payload must not be read
// afterwards.
void Variant::take(Variant&& other) noexcept {
    const bool is_short = other.holds_short_text();
    if (is_short) {
        new (storage_) String(std::move(other.short_text()));
    } else {
        new (storage_) Shared(std::move(other.shared()));
    }
    mark_short_text(is_short);
}

bool Variant::operator==(const Variant& other) const {
    if (kind_ != other.kind_) return false;
    // Copies of one block are equal without a look inside; a Float64 NaN goes on below and differs
    // even from its own copy.
    if (shares_payload_with(other)) return true;
    return visit([&]<class T>(const T& payload) { return payload == *other.get_if<T>(); });
}

Variant text_or_binary(std::string_view bytes) {
    if (base::utf8::is_valid(bytes)) return bytes;
    return BinaryString{base::to_bytes(bytes)};
}

}  // namespace dod::types
