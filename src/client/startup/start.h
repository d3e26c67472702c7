#pragma once

#include <string>
#include <vector>

namespace client {

/// One whole run of the client, chosen by the launch arguments. Answers the process's exit code.
int start_with(std::vector<std::string> arguments);

}  // namespace client
