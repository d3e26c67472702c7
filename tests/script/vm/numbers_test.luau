-- Every function that a script can reach, and every native function that one returns, called with each awkward
-- number in each argument and in each field of a table argument. The sanitizers judge the arithmetic; any
-- result and any script error will do.

local awkward = {
    0 / 0, math.huge, -math.huge, -0, 2 ^ 31, -2 ^ 31, 2 ^ 31 - 1, 2 ^ 53, -2 ^ 53, 2 ^ 63, -2 ^ 63, 2 ^ 64,
}
-- The same numbers as the compiler reads them, so that its folding of constants meets them too.
local awkward_source = {
    "0/0", "1/0", "-1/0", "-0", "2^31", "-2^31", "2^31-1", "2^53", "-2^53", "2^63", "-2^63", "2^64",
}

-- They take any values and write each one out: a single call shows how they print the awkward numbers.
local called_once = { print = true, warn = true }

-- A table whose keys sit at the ends of the integers and just past them, beside 0 and 1, with values that
-- no shape passes, so that a search walks on past each of them.
local function edges()
    local t = {}
    for _, key in { 1, 0, -1, 2 ^ 31 - 2, 2 ^ 31 - 1, 2 ^ 31, -2 ^ 31 + 1, -2 ^ 31, -2 ^ 31 - 1, 2 ^ 53, -2 ^ 53 } do
        t[key] = "edge"
    end
    return t
end

local function date()
    return { year = 2000, month = 1, day = 1, hour = 12, min = 0, sec = 0, isdst = false }
end

-- Argument lists, made afresh for every call since the functions may change them, in which one position at a
-- time becomes an awkward number. Each shape fits some family: numbers alone, texts, formats, tables, dates,
-- buffers, callbacks and vectors.
local shapes = {
    function() return { 1, 1, 1, 1, 1 } end,
    function() return { 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 } end,
    function() return { "h\195\169llo", 1, 1, 1 } end,
    function() return { "h\195\169llo", "l+", 1, 1 } end,
    function() return { "%d %x %c %i %o %X %5.1f %e %g %a %s %q %*", 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 } end,
    function() return { "<i4 >I8 b B h H l L j J T f d n i16 I3 s1 z x Xi4", 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 } end,
    function() return { "<i4 >I8 d", string.rep("\255", 24), 1 } end,
    function() return { { 1, 2, 3 }, 1, 1, 1, { 1, 2, 3 } } end,
    function() return { edges(), 1, 1, 1 } end,
    function() return { date() } end,
    function() return { "!*t", 1 } end,
    function() return { buffer.create(16), 1, buffer.create(16), 1, 1 } end,
    function() return { buffer.create(16), 1, 1, 1 } end,
    function() return { function() end, 1, 1 } end,
    function() return { 1, function() end, 1 } end,
    function() return { Vector3.new(1, 2, 3), Vector3.new(1, 2, 3), 1, 1 } end,
}

-- A value's methods take the value first, and often another of its kind.
local function method_shapes(value)
    return {
        function() return { value, 1, 1, 1, 1 } end,
        function() return { value, value, 1, 1 } end,
        function() return { value, value, value, value, 1 } end,
    }
end

local function is_name(text)
    return type(text) == "string" and string.find(text, "^[%a_][%w_]*$") ~= nil
end

-- Each function as the compiler sees it when a script names it, for the built-in forms: with all its results
-- and as a statement, for each count of arguments; for one result from a vararg function that passes all but
-- its first argument on as varargs, which is the fast path of select; and with constant arguments.
local function named_calls(path)
    local calls, statements, constants = {}, {}, {}
    for count = 1, 5 do
        local names = {}
        for index = 1, count do
            table.insert(names, `a{index}`)
        end
        local list = table.concat(names, ", ")
        table.insert(calls, `function({list}) return {path}({list}) end,`)
        table.insert(statements, `function({list}) {path}({list}) end,`)
    end
    for count = 1, 4 do
        for position = 1, count do
            for _, number in awkward_source do
                local arguments = table.create(count, "1")
                arguments[position] = number
                table.insert(constants, `function() return {path}({table.concat(arguments, ", ")}) end,`)
            end
        end
    end
    local vararg = `function(a1, ...) local result = {path}(a1, ...) return result end`
    local source = table.concat({
        `return \{ {table.concat(calls, "\n")} },`,
        `\{ {table.concat(statements, "\n")} },`,
        `{vararg},`,
        `\{ {table.concat(constants, "\n")} }`,
    }, "\n")
    local made_calls, made_statements, made_vararg, made_constants = harness.load(source)()
    return { calls = made_calls, statements = made_statements, vararg = made_vararg }, made_constants
end

-- Calls in a coroutine of their own, so that a function that waits leaves the sweep alone.
local function call(f, ...)
    coroutine.resume(coroutine.create(f), ...)
end

local function sweep_with(f, forms, shapes)
    for _, fresh in shapes do
        local length = #fresh()
        for position = 1, length do
            for _, number in awkward do
                for _, count in { position, length } do
                    local arguments = fresh()
                    arguments[position] = number
                    call(f, table.unpack(arguments, 1, count))
                    if forms and forms.calls[count] then
                        call(forms.calls[count], table.unpack(arguments, 1, count))
                    end
                end
                if forms then
                    local arguments = fresh()
                    arguments[position] = number
                    for _, form in { forms.vararg, forms.statements[length] } do
                        call(form, table.unpack(arguments, 1, length))
                    end
                end
            end
            local argument = fresh()[position]
            if type(argument) == "table" then
                for key in argument do
                    for _, number in awkward do
                        local arguments = fresh()
                        arguments[position][key] = number
                        call(f, table.unpack(arguments, 1, length))
                    end
                end
            end
        end
    end
end

-- An iterator run by a `for` loop from the control given, for a few steps.
local function loop(iterator, state, control)
    local steps = 0
    for _ in iterator, state, control do
        steps += 1
        if steps == 3 then
            break
        end
    end
end

-- The controls from which a loop starts: each awkward number, and one short of each end of the integers.
local controls = { 2 ^ 31 - 2, -2 ^ 31 + 1, table.unpack(awkward) }

-- A native function that a call of `f` returns, an iterator above all, with every shape and with the values
-- that came after it (an iterator's state and control), and as a loop over that state or over the ends of
-- the integers. The first such function at each place among the results stands for the rest.
local function sweep_returned(f)
    local returned = {}
    for _, fresh in shapes do
        local results = table.pack(coroutine.resume(coroutine.create(f), table.unpack(fresh())))
        for index = 2, if results[1] then results.n else 0 do
            local value = results[index]
            if not returned[index] and type(value) == "function" and debug.info(value, "s") == "[C]" then
                returned[index] = { value, table.unpack(results, index + 1, results.n) }
            end
        end
    end
    for _, found in returned do
        local iterator = found[1]
        local function own()
            return { table.unpack(found, 2) }
        end
        sweep_with(iterator, nil, { own, table.unpack(shapes) })
        for _, control in controls do
            call(loop, iterator, found[2], control)
            call(loop, iterator, edges(), control)
        end
    end
end

local function sweep(f, path)
    if called_once[path] then
        f(table.unpack(awkward))
        return
    end
    sweep_returned(f)
    local forms = nil
    if path then
        local calls, constants = named_calls(path)
        forms = calls
        for _, constant in constants do
            call(constant)
        end
    end
    sweep_with(f, forms, shapes)
end

local operators = {
    function(a, b) return a + b end,
    function(a, b) return a - b end,
    function(a, b) return a * b end,
    function(a, b) return a / b end,
    function(a, b) return a // b end,
    function(a, b) return a % b end,
    function(a, b) return a ^ b end,
    function(a, b) return a[b] end,
    function(a) return -a end,
}

-- The methods of a value, with the value itself first, the fields that hold functions, and its operators.
local function sweep_methods(value)
    for _, operator in operators do
        for _, number in awkward do
            call(operator, value, number)
            call(operator, number, value)
        end
    end
    for _, name in harness.members(value) do
        local member = value[name]
        if type(member) == "function" then
            sweep_with(member, nil, method_shapes(value))
        end
    end
end

-- The prelude's helpers of the instance API keep its bindings, which the sweep would only fill up. The native
-- functions that they call are swept themselves.
local function is_instance_api(name, global)
    return string.sub(name, 1, 2) == "__" and type(global) == "function" and debug.info(global, "s") ~= "[C]"
end

local function sweep_environment()
    local names = {}
    for name in harness.globals() do
        table.insert(names, name)
    end
    table.sort(names)
    local made = {}
    for _, name in names do
        local global = harness.globals()[name]
        if is_instance_api(name, global) then
            continue
        elseif type(global) == "function" then
            sweep(global, if is_name(name) then name else nil)
        elseif type(global) == "table" then
            local members = {}
            for member in global do
                table.insert(members, member)
            end
            table.sort(members, function(a, b)
                return tostring(a) < tostring(b)
            end)
            for _, member in members do
                local f = global[member]
                if type(f) == "function" then
                    sweep(f, if is_name(name) and is_name(member) then `{name}.{member}` else nil)
                    -- What a constructor makes of some shape has methods of its own.
                    for _, fresh in { function() return {} end, table.unpack(shapes) } do
                        local ok, value = coroutine.resume(coroutine.create(f), table.unpack(fresh()))
                        if ok and type(value) == "userdata" and typeof(value) ~= "Instance" then
                            -- Some types share a name in typeof, but not their methods.
                            local kind = `{typeof(value)} {table.concat(harness.members(value), " ")}`
                            made[kind] = made[kind] or value
                        end
                    end
                end
            end
        end
    end
    for _, value in made do
        sweep_methods(value)
    end
    harness.take_errors()
end

-- The client's own state holds every global that any other state holds, and debug besides.
place_test("no number breaks a function that a place can reach", sweep_environment)

-- An instance's registered methods take the instance first, then numbers, or a name and numbers.
local function instance_shapes(instance)
    return {
        function() return { instance, 1, 1, 1, 1 } end,
        function() return { instance, "x", 1, 1, 1 } end,
    }
end

-- A service where the class is one, else a new instance; nil for a class that neither can make.
local function receiver_of(class)
    local found, service = pcall(game.GetService, game, class)
    if found and typeof(service) == "Instance" then
        return service
    end
    local made, instance = pcall(Instance.new, class)
    return if made and typeof(instance) == "Instance" then instance else nil
end

-- Each method is swept on every class that lists it, where its body may read the receiver's own state; the
-- methods of every instance, and those that no class lists, on a folder.
local function sweep_instances()
    local everywhere = {}
    for _, name in harness.members(game) do
        everywhere[name] = true
    end
    local ofInstance = {}
    for _, name in harness.listed_methods("Instance") do
        ofInstance[name] = true
    end
    for _, class in harness.classes() do
        local receiver = nil
        for _, name in harness.listed_methods(class) do
            everywhere[name] = everywhere[name] and ofInstance[name]
            if ofInstance[name] then
                continue
            end
            receiver = receiver or receiver_of(class)
            if receiver then
                sweep_with(receiver[name], nil, instance_shapes(receiver))
            end
        end
    end
    -- A folder of its own for each, since some of them destroy or empty it.
    for name in everywhere do
        local folder = Instance.new("Folder")
        sweep_with(folder[name], nil, instance_shapes(folder))
    end
    harness.take_errors()
end

place_test("no number breaks a method of an instance", sweep_instances)
