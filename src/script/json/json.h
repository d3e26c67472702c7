#pragma once

#include <string>
#include <string_view>

#include "script/binding/error.h"
#include "script/binding/value.h"
#include "script/json/parsed.h"

/// JSON as scripts write and read it, and as the stores keep their values.
namespace script::runtime {

/// The text of a script value, the same for equal tables. A table with elements is an array and loses its
/// other keys; what JSON cannot hold is null. Runs no script, and fails only beyond 64 MiB of text.
Outcome<std::string> to_json(Value value, int depth = 0);

/// The text as a JSON string, quotes included.
std::string quote(std::string_view text);

/// Pushes the script value of a parsed one.
void build(lua_State* thread, const Parsed& parsed);

/// A JSON text that was read. Pushes as its script value.
struct Decoded {
    Parsed parsed;

    int push_to(lua_State* thread) const {
        build(thread, parsed);
        return 1;
    }
};

/// Reads the first value of the text, or fails with "that is not json".
Outcome<Decoded> from_json(std::string_view text);

}  // namespace script::runtime
