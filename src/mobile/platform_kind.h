#pragma once

#include <cstdint>

namespace mobile {

/// The system that a host runs on. Hosts tell three desktop kinds apart; the engine treats them alike.
enum class PlatformKind : std::uint8_t { Desktop0, Desktop1, Desktop2, Android, Ios };

}  // namespace mobile
