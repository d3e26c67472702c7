#pragma once

#include <cstdio>
#include <functional>
#include <string>

namespace support {

/// What `write` puts on the descriptor of `stream` (`stdout` or `stderr`), read back through a pipe, which
/// must hold it all: a few kilobytes at most.
std::string captured(std::FILE* stream, const std::function<void()>& write);

}  // namespace support
