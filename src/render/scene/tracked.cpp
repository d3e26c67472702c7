/*
 * Hands out process-wide unique numbers from 1 up; relaxed order suffices, because nothing else
 * hangs on them.
 */
#include "render/scene/tracked.h"

#include <atomic>

namespace render::scene {

std::uint64_t Identity::next() noexcept {
    static std::atomic<std::uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace render::scene
