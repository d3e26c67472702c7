#pragma once

#include <utility>

namespace base {

/// Owns an open file or socket and closes it.
class Descriptor {
public:
    Descriptor() = default;

    /// Takes the answer of `open` or `socket`; a negative one owns nothing.
    explicit Descriptor(int number) : number_(number) {}

    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor& operator=(Descriptor other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }
    ~Descriptor();

    int get() const { return number_; }
    explicit operator bool() const { return number_ >= 0; }

private:
    int number_ = -1;
};

}  // namespace base
