#pragma once

#include <string>
#include <vector>

namespace client {

/// One whole run of the client, chosen by the launch arguments. Answers the process's exit code.
int start_with(std::vector<std::string> arguments);

/// `start_with` the process's own arguments, for a host that does not have them at hand.
int start();

}  // namespace client
