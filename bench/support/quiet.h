#pragma once

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

#include "base/descriptor.h"

namespace bench {

/// Keeps what the measured code prints out of the table of figures, while it lives.
class Quiet {
public:
    Quiet() {
        const base::Descriptor nowhere(open("/dev/null", O_WRONLY));
        for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) dup2(nowhere.get(), stream);
    }
    ~Quiet() {
        std::fflush(stdout);
        dup2(output_.get(), STDOUT_FILENO);
        dup2(errors_.get(), STDERR_FILENO);
    }

private:
    const base::Descriptor output_{dup(STDOUT_FILENO)};
    const base::Descriptor errors_{dup(STDERR_FILENO)};
};

}  // namespace bench
