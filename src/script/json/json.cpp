/*
 * Turns script values into JSON text and parsed JSON into script values. `Writer` walks a value
 * recursively and appends to a single string, held in check by a limit on depth and one on size;
 * `to_json` makes a failure of a text that grew too large. The other way has two steps:
 * `from_json` only parses, and `build` later creates the tables on the Lua stack.
 */
#include "script/json/json.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include <fmt/format.h>

#include "base/overloaded.h"
#include "script/binding/push.h"

namespace script::runtime {
namespace {

// A table that holds itself k times would otherwise take k^17 steps.
constexpr std::size_t kMaxTextSize = 64 << 20;

// Bytes from the space upwards, those of UTF-8 included, are copied as they are, except for the
// quote and the backslash.
void append_quoted(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            default:
                // Where `char` is signed, the bytes of non-ASCII characters are negative and would
                // pass for control characters without the cast.
                if (static_cast<unsigned char>(c) < ' ') {
                    fmt::format_to(std::back_inserter(out), "\\u{:04x}", static_cast<int>(c));
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

class Writer {
public:
    explicit Writer(lua_State* thread) : thread_(thread) {}

    // The loops ask this between elements, so the text can pass the limit by what one step
    // appends.
    bool overflowed() const { return text_.size() > kMaxTextSize; }
    std::string take() { return std::move(text_); }

    void write(Value value, int depth) {
        // From the limit on, a value counts as nil and is written as null, which also ends the
        // descent into a table that holds itself.
        switch (depth < kJsonDepthLimit ? value.kind() : Kind::Nil) {
            case Kind::Boolean:
            case Kind::Number: text_ += *value.plain_text(); break;
            case Kind::String: append_quoted(text_, *value.plain_text()); break;
            case Kind::Table: write_table(value.index(), depth + 1); break;
            default: text_ += "null";
        }
    }

private:
    void write_table(int table, int depth) {
        // An object keeps a key and its value on the stack while the levels below it are written.
        binding::reserve(thread_, 2);
        // An empty table has the length 0 and therefore becomes {}, not [].
        if (const int length = lua_objlen(thread_, table); length > 0) {
            write_array(table, length, depth);
        } else {
            write_object(table, depth);
        }
    }

    void write_array(int table, int length, int depth) {
        for (int position = 1; position <= length && !overflowed(); ++position) {
            // The bracket takes the place of the first comma, which works because the length is at
            // least 1.
            text_ += position == 1 ? '[' : ',';
            lua_rawgeti(thread_, table, position);
            write(Value(thread_, lua_gettop(thread_)), depth);
            lua_pop(thread_, 1);
        }
        text_ += ']';
    }

    void write_object(int table, int depth) {
        text_ += '{';
        std::vector<std::size_t> starts;
        // A step pushes a key and its value. The size is checked before it, so that stopping early
        // leaves neither on the stack.
        for (int cursor = 0; !overflowed() && (cursor = lua_rawiter(thread_, table, cursor)) >= 0;) {
            const Value key(thread_, lua_gettop(thread_) - 1);
            // Members with other keys, such as booleans, are left out; a number is written as a
            // quoted string.
            if (key.kind() == Kind::String || key.kind() == Kind::Number) {
                starts.push_back(text_.size());
                append_quoted(text_, *key.plain_text());
                text_ += ':';
                write(Value(thread_, key.index() + 1), depth);
                text_ += ',';
            }
            lua_pop(thread_, 2);
        }
        // The order of iteration can differ between equal tables, so the members are sorted. A
        // text that is too large is thrown away and needs no order.
        if (starts.size() > 1 && !overflowed()) sort_members(starts);
        // Takes off the comma behind the last member.
        if (!starts.empty()) text_.pop_back();
        text_ += '}';
    }

    // The members start at these offsets, each ends in a comma, and the last ends the text.
    void sort_members(const std::vector<std::size_t>& starts) {
        // The views below need a copy, because `text_` is rewritten while they are read.
        const std::string unsorted = text_.substr(starts.front());
        std::vector<std::string_view> members;
        for (std::size_t i = 0; i < starts.size(); ++i) {
            const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : text_.size();
            // The comma is left out of the view: in {"b":2,"a":1, the offsets are 1 and 7, and the
            // first member has 7 - 1 - 1 = 5 characters.
            members.emplace_back(&unsorted[starts[i] - starts.front()], end - starts[i] - 1);
        }
        std::ranges::sort(members);
        text_.resize(starts.front());
        for (const std::string_view member : members) text_.append(member).push_back(',');
    }

    lua_State* thread_;
    std::string text_;
};

void build_array(lua_State* thread, const Parsed::Array& elements) {
    lua_createtable(thread, static_cast<int>(elements.size()), 0);
    int position = 0;
    for (const Parsed& element : elements) {
        build(thread, element);
        // Takes the element off the top and leaves the table there. A null stores nil, so its
        // position stays empty.
        lua_rawseti(thread, -2, ++position);
    }
}

void build_object(lua_State* thread, const Parsed::Object& members) {
    lua_createtable(thread, 0, static_cast<int>(members.size()));
    for (const auto& [key, member] : members) {
        binding::push(thread, key);
        build(thread, member);
        // The last of several equal keys wins, and a null member leaves no key in the table.
        lua_rawset(thread, -3);
    }
}

}  // namespace

Outcome<std::string> to_json(Value value, int depth) {
    Writer writer(value.thread());
    writer.write(value, depth);
    if (writer.overflowed()) return fail("that value is too large for json");
    return writer.take();
}

std::string quote(std::string_view text) {
    std::string quoted;
    append_quoted(quoted, text);
    return quoted;
}

void build(lua_State* thread, const Parsed& parsed) {
    // One slot is for a table and one for a member's key; the nested call reserves its own.
    binding::reserve(thread, 2);
    std::visit(base::Overloaded{
                   [&](Parsed::Null) { lua_pushnil(thread); },
                   [&](const Parsed::Array& elements) { build_array(thread, elements); },
                   [&](const Parsed::Object& members) { build_object(thread, members); },
                   [&](const auto& simple) { binding::push(thread, simple); },
               },
               parsed.value);
}

Outcome<Decoded> from_json(std::string_view text) {
    std::size_t position = 0;
    // The position is not used afterwards, so text behind the value goes unnoticed: "1 x" reads as
    // 1.
    std::optional<Parsed> parsed = tiny_json(text, position);
    if (!parsed) return fail("that is not json");
    return Decoded{*std::move(parsed)};
}

}  // namespace script::runtime
