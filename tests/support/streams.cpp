/*
 * Points a stream's descriptor at a pipe while a callback writes, then restores it and reads the
 * pipe empty.
 */
#include "support/streams.h"

#include <unistd.h>

namespace support {

std::string captured(std::FILE* stream, const std::function<void()>& write) {
    // Text buffered earlier would otherwise be flushed into the pipe.
    std::fflush(stream);
    int ends[2];
    if (pipe(ends) != 0) return "no pipe";
    const int descriptor = fileno(stream);
    const int kept = dup(descriptor);
    dup2(ends[1], descriptor);
    close(ends[1]);
    write();
    std::fflush(stream);
    // This also closes the last write end; while one is open, the loop below would wait for more
    // instead of seeing the end.
    dup2(kept, descriptor);
    close(kept);
    std::string bytes;
    char chunk[4096];
    for (ssize_t count; (count = read(ends[0], chunk, sizeof chunk)) > 0;) bytes.append(chunk, count);
    close(ends[0]);
    return bytes;
}

}  // namespace support
