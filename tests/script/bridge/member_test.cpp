/*
 * Checks that 40000 invented member keys use up the atoms without taking those of listed names.
 */
#include "script/bridge/member.h"

#include <gtest/gtest.h>

#include "support/script_place.h"

namespace script::bridge {
namespace {

bool has_atom(std::string_view key) {
    return atoms::of_key(key.data(), key.size()) != atoms::kUnknown;
}

/// Uses up the atoms of the whole process.
[[noreturn]] void crowd_out_keys() {
    const support::ScriptPlace place;
    place.eval("for cell = 1, 40000 do local _ = workspace['cell' .. cell] end");
    // Exit code 0 also requires that a new key got no atom.
    std::_Exit(!has_atom("cell0") && has_atom("Reflectance") && has_atom("TouchEnded") ? 0 : 1);
}

TEST(MembersDeathTest, InventedKeysLeaveTheListedOnesTheirFastLookup) {
    // Runs in a child process, so other tests keep their atoms.
    EXPECT_EXIT(crowd_out_keys(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace script::bridge
