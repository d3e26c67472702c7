#pragma once

#include <chrono>

namespace client {

/// Does the work, and adds the time that it took to `total`.
void timed(std::chrono::nanoseconds& total, const auto& work) {
    const auto began = std::chrono::steady_clock::now();
    work();
    total += std::chrono::steady_clock::now() - began;
}

}  // namespace client
