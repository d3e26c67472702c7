#pragma once

#include <string>
#include <string_view>

#include "support/script_place.h"

namespace support {

/// A place whose scripts write down the events that they hear.
class ListeningPlace : public ScriptPlace {
public:
    ListeningPlace();

    /// Connects to each of the events, whose names are separated by spaces.
    void listen(dod::Id instance, std::string_view events) const;

    /// Steps a frame and answers what was heard since the last call, such as "FocusLost(true,nil) Focused()".
    /// An enum item or instance reads as its name, an InputObject as its type, and an array as "{1,2}".
    std::string heard() const;
};

}  // namespace support
