/*
 * Checks the behaviour of the Luau and BLAKE3 libraries that the tests are linked with: the
 * bytecode version, C++ unwinding through a Luau error, and a known digest.
 */
#include <array>
#include <memory>
#include <string>

#include <Luau/Compiler.h>
#include <blake3.h>
#include <gtest/gtest.h>
#include <lua.h>
#include <lualib.h>

#include "base/encoding.h"

namespace {

TEST(Luau, RunsVersionSixBytecodeAndUnwindsOurFramesOnAnError) {
    // Static, because a lambda that captures cannot become a `lua_CFunction`.
    static bool unwound;
    // `raise` arrives as the chunk's argument and is what `pcall` calls. As `pcall` is not last in
    // the list, it is cut to one value, which leaves false and 42.
    const std::string bytecode = Luau::compile("return pcall(...), 6 * 7");
    EXPECT_EQ(bytecode[0], 6);

    const std::unique_ptr<lua_State, decltype(&lua_close)> owner(luaL_newstate(), lua_close);
    lua_State* state = owner.get();
    luaL_openlibs(state);
    ASSERT_EQ(luau_load(state, "=test", bytecode.data(), bytecode.size(), 0), 0);
    const lua_CFunction raise = [](lua_State* caller) -> int {
        // A shared pointer runs its deleter even when it holds null, so the flag shows that this
        // frame was unwound.
        const std::shared_ptr<void> guard(nullptr, [](void*) { unwound = true; });
        luaL_error(caller, "raised");
    };
    lua_pushcfunction(state, raise, "raise");
    ASSERT_EQ(lua_pcall(state, 1, 2, 0), LUA_OK);
    EXPECT_FALSE(lua_toboolean(state, -2));
    EXPECT_EQ(lua_tonumber(state, -1), 42);
    EXPECT_TRUE(unwound);
}

TEST(Blake3, HashesTheEmptyInputToItsPublishedDigest) {
    blake3_hasher hasher;
    blake3_hasher_init(&hasher);
    std::array<std::uint8_t, BLAKE3_OUT_LEN> digest;
    blake3_hasher_finalize(&hasher, digest.data(), digest.size());
    EXPECT_EQ(base::to_hex(digest), "af1349b9f5f9a1a6a0404dea36dcc9499bcb25c9adc112b7cc9a93cae41f3262");
}

}  // namespace
