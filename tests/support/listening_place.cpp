/*
 * Runs a Luau listener inside a script place, which adds a line of text to a table when a
 * connected event fires, and reads that table back as one string. The constructor defines the Luau
 * globals `heard` and `listen`, which the two methods then look up by name.
 */
#include "support/listening_place.h"

#include "base/fatal.h"
#include "script/binding/table.h"
#include "script/bridge/handle.h"

namespace support {
namespace {

// `words` overwrites the table it is given, nested tables included. The `n` from `table.pack`
// keeps trailing nils, which `#` could leave out.
constexpr std::string_view kListener = R"(
    heard = {}
    local function words(values)
        for index = 1, values.n or #values do
            local value = values[index]
            local kind = typeof(value)
            values[index] = if kind == "table" then "{" .. words(value) .. "}"
                elseif kind == "Instance" and value.ClassName == "InputObject" then value.UserInputType.Name
                elseif kind == "Instance" or kind == "EnumItem" then value.Name
                else tostring(value)
        end
        return table.concat(values, ",")
    end
    function listen(instance, events)
        for event in events:gmatch("%S+") do
            instance[event]:Connect(function(...)
                table.insert(heard, `{event}({words(table.pack(...))})`)
            end)
        end
    end
)";

}  // namespace

ListeningPlace::ListeningPlace() {
    if (const std::string problem = eval(kListener); !problem.empty()) base::fatal(problem);
}

void ListeningPlace::listen(dod::Id instance, std::string_view events) const {
    const auto handle =
        script::bridge::handle(*runtime, instance, script::security::Identity::TarnelGameScript);
    const auto connected =
        context().globals().get<script::Function>("listen")->try_call(context(), handle, events);
    if (!connected) base::fatal(connected.error());
}

std::string ListeningPlace::heard() const {
    // The frame comes before the read, so what its handlers write down is part of this answer.
    run_frames();
    return eval("local all = table.concat(heard, ' ') table.clear(heard) return all");
}

}  // namespace support
