/*
 * Checks what a process prints to standard error when an exception goes uncaught. Each case runs
 * in a child process that must die.
 */
#include "base/fatal.h"

#include <exception>
#include <stdexcept>

#include <gmock/gmock.h>

namespace base {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

[[noreturn]] void stop_on(auto thrown) {
    report_uncaught_exceptions();
    try {
        throw thrown;
    } catch (...) {
        // Called inside the handler, while the exception is still the current one. Letting it
        // escape instead would hand it to the death test, which catches exceptions itself.
        std::terminate();
    }
}

TEST(FatalDeathTest, AnExceptionThatNothingCatchesEndsTheProcessInOneBlankedLine) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(stop_on(std::runtime_error("a\x1b[2Jb\nwo chunk: forged")),
                 AllOf(HasSubstr("tarnel stopped on an uncaught exception: a [2Jb wo chunk: forged\n"),
                       Not(HasSubstr("\x1b"))));
    EXPECT_DEATH(stop_on(FatalError{"no memory\r"}),
                 HasSubstr("tarnel stopped on an uncaught fatal error: no memory \n"));
    EXPECT_DEATH(stop_on(7), HasSubstr("tarnel stopped on an uncaught exception of unknown type\n"));
}

}  // namespace
}  // namespace base
