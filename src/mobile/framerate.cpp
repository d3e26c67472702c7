/*
 * Looks up a frame budget by level in one of two fixed tables, one shared by Android and iOS and
 * one for the other platforms.
 */
#include "mobile/framerate.h"

#include <algorithm>
#include <array>

namespace mobile::framerate {
namespace {

using Budgets = std::array<double, 22>;

constexpr Budgets kPhone = {kUnlimited, kUnlimited, 50, 35, 35, 35, 35, 35, 35, 35, 35,
                            35,         35,         35, 35, 35, 35, 35, 35, 35, 35, 35};
constexpr Budgets kDesktop = {kUnlimited, kUnlimited, 80, 66, 50, 42, 40, 35, 35, 35, 35,
                              35,         33,         30, 27, 25, 23, 20, 19, 19, 19, 19};

}  // namespace

double budget(PlatformKind platform, std::size_t level) {
    const bool is_phone = platform == PlatformKind::Android || platform == PlatformKind::Ios;
    const Budgets& budgets = is_phone ? kPhone : kDesktop;
    // The clamp keeps the index inside the table: level 40 reads entry 21, which is 19 on a
    // desktop.
    return budgets[std::min(level, budgets.size() - 1)];
}

}  // namespace mobile::framerate
