local v = Vector3.new(1, 2, 3)
local NOT_A_NUMBER = "(expected number or string coercible to number)"

local function index(value, key)
    return value[key]
end

test("argument errors name the position, the function and the cause", function()
    expect_error(`bad argument #2: error converting Lua string to f32 {NOT_A_NUMBER}\n`, Vector3.new, 1, "x")
    expect_error("bad argument #2 to `Vector3.Lerp`: error converting Lua nil to Vector3\n", v.Lerp, v)
    expect_error("bad argument #2 to `Vector3.lerp`: userdata is not expected type\n", v.lerp, v, game, 1)
    expect_error("#2 to `Handle.SetVerb`: error converting Lua table to String (expected", game.SetVerb, game, {})
    for value, kind in { [5] = "integer", [5.5] = "number", [2 ^ 40] = "number", [true] = "boolean" } do
        expect_error(`error converting Lua {kind} to Vector3`, v.Dot, v, value)
    end
end)

test("every method words a number's kind as the values do", function()
    local players, humanoid = game:GetService("Players"), Instance.new("Humanoid")
    local context, translator = Instance.new("ScriptContext"), Instance.new("Translator")
    for value, kind in { [5] = "integer", [-3] = "integer", [5.5] = "number", [3e9] = "number" } do
        local given = `error converting Lua {kind} to`
        expect_error(`#2 to \`Handle.FindPartOnRay\`: {given} Ray\n`, workspace.FindPartOnRay, workspace, value)
        expect_error(`#2 to \`Handle.GetPlayerFromCharacter\`: {given} Instance\n`, players.GetPlayerFromCharacter,
            players, value)
        expect_error(`#2 to \`Handle.LoadAnimation\`: {given} Instance\n`, humanoid.LoadAnimation, humanoid, value)
        expect_error(`#3 to \`Handle.AddCoreScriptLocal\`: {given} Instance\n`, context.AddCoreScriptLocal, context,
            "x", value)
        expect_error(`#3 to \`Handle.FormatByKey\`: {given} table\n`, translator.FormatByKey, translator, "k", value)
    end
    expect_error("#3 to `Handle.Click`: error converting Lua integer to u32 (out of range)", game.Click, game, "", -1)
    expect_error("#3 to `Handle.Click`: error converting Lua number to u32 (out of range)", game.Click, game, "", 2 ^ 40)
end)

test("a bad receiver wins over a bad argument", function()
    expect_error("bad argument `self` to `Vector3.Lerp`: userdata is not expected type", v.Lerp, 5, 5)
    expect_error("`self` to `Handle.GetVerb`: error converting Lua missing argument to userdata", game.GetVerb)
    expect_error("bad argument `self` to `Vector3.__div`", function()
        return 2 / v
    end)
end)

test("a value made while the collector runs keeps its operands, which are only on the stack", function()
    local new, sum, last = Vector3.new, Vector3.zero, nil
    for i = 1, 100000 do
        sum = sum + new(1, 2, 3)
        last = sum:Lerp(new(i, -i, 0), 1):Cross(new(0, 0, 1))
    end
    expect_eq({ sum, last }, { Vector3.new(100000, 200000, 300000), Vector3.new(-100000, -100000, 0) })
end)

test("keys are text", function()
    expect_eq({ v[1], v.dot, v["X\0"], v[string.rep("X", 100)] }, {})
    expect_error("#2 to `Vector3.__index`: error converting Lua boolean to String", index, v, true)
    expect_error("(invalid utf-8 sequence of 1 bytes from index 1)", index, v, "a\xFFb")
    expect_error("(incomplete utf-8 byte sequence from index 0)", index, v, "\xE2\x82")
    assert(rawequal(v.Dot, Vector3.zero.Dot))
end)

test("values and their tables cannot be changed", function()
    expect_eq(getmetatable(v), false)
    expect_error("attempt to index Vector3 with 'X'", function()
        v.X = 1
    end)
    expect_error("attempt to modify a readonly table", rawset, Vector3, "new", nil)
end)

test("no native function can be taken from the stack", function()
    local stolen = {}
    local function steal()
        for level = 1, 10 do
            local source, found = debug.info(level, "sf")
            if source == "[C]" then
                table.insert(stolen, type(found))
            end
        end
        return "looked"
    end
    expect_eq({ xpcall(index, steal, v, true) }, { false, "looked" })
    assert(debug.info(steal, "f") == steal and debug.info(print, "f") == nil)

    local event = Instance.new("BindableEvent")
    event.Event:Connect(function()
        error(setmetatable({}, { __tostring = steal }))
    end)
    event:Fire()
    assert(#stolen > 2 and not table.find(stolen, "function"))
end)

test("a logged error is valid text with a short traceback", function()
    local function dive()
        return 1 + dive()
    end
    task.spawn(dive)
    task.spawn(error, "\xFF")
    local overflow, garbled = table.unpack(harness.take_errors())
    local lines = string.split(overflow, "\n")
    expect_eq({ #lines, lines[#lines], garbled }, { 66, "...", "\u{FFFD}" })
end)

test("errors are caught as text that ends with the traceback", function()
    local _, problem = pcall(Instance.new, "")
    assert(string.match(problem, "^runtime error: that is not a class name\n.*binding_test.luau:%d+.*\n$"), problem)
    expect_eq(select(2, xpcall(Instance.new, type, "")), "string")
end)
