#pragma once

#include <string_view>
#include <vector>

namespace script::runtime {

/// Whether the member is an event of the class, its own or inherited.
bool is_event(std::string_view class_name, std::string_view member);

/// Every event of the class in byte order, each once.
std::vector<std::string_view> events_of(std::string_view class_name);

/// The name of every event of any class, each once.
std::vector<std::string_view> event_names();

}  // namespace script::runtime
