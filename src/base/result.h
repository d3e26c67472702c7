#pragma once

#include <expected>
#include <string>
#include <type_traits>
#include <utility>

namespace base {

/// A value or the reason why there is none: a `std::expected` that may not be ignored.
template <class T, class E = std::string>
struct [[nodiscard]] Result : std::expected<T, E> {
    using std::expected<T, E>::expected;
};

/// The failed result: `return base::fail("no such file");`
template <class E>
constexpr std::unexpected<std::decay_t<E>> fail(E&& error) {
    return std::unexpected<std::decay_t<E>>(std::forward<E>(error));
}

}  // namespace base

/// The value of a result; on a failure the enclosing function returns its error.
#define TRY(...)                                            \
    ({                                                      \
        auto tried_ = (__VA_ARGS__);                        \
        if (!tried_.has_value()) [[unlikely]]               \
            return ::base::fail(std::move(tried_).error()); \
        *std::move(tried_);                                 \
    })

/// The value of an optional; without one the enclosing function returns `otherwise`.
#define TRY_OR(otherwise, ...)                     \
    ({                                             \
        auto tried_ = (__VA_ARGS__);               \
        if (!tried_.has_value()) return otherwise; \
        *std::move(tried_);                        \
    })
