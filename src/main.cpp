#include <csignal>
#include <cstdio>

#include "native/zq7.h"

int main(int count, char** arguments) {
    // A peer or a pipe that closes is an error to handle, not a reason to die.
    std::signal(SIGPIPE, SIG_IGN);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    return zq7_ios_run(arguments + 1, count - 1);
}
