local function module(name, source)
    local instance = Instance.new("ModuleScript", workspace)
    instance.Name = name
    harness.set_source(instance, source)
    return instance
end

test("the globals stand for instances of the tree", function()
    expect_eq({ Game, Workspace.Parent, settings().Parent, stats().Parent }, table.create(4, game))
    expect_eq({ stats().Workspace.FPS.ClassName, type(Stats) }, { "StatsItem", "number" })
    expect_eq(printidentity(), "Current identity is TarnelGameScript")
    expect_eq(printidentity("me"), "me TarnelGameScript")
    expect_eq(Instance.new(string.rep("x", 128)).Parent, nil)
    expect_error("that is not a class name", Instance.new, string.rep("x", 129))
end)

test("Instance.new makes the class that it is given, whichever came before", function()
    local long = string.rep("y", 100)
    for _, class in { "Part", "Folder", "Part", long, "Model", long, 7, "7" } do
        expect_eq(Instance.new(class).ClassName, tostring(class))
    end
end)

test("Chat fires Chatted with a whole colour", function()
    local chat = Instance.new("Chat")
    expect_error("partOrCharacter must be non-nil", chat.Chat, chat)
    for colour, number in { [2.9] = 2, [Enum.ChatColor.Green] = 1, [1e99] = 2 ^ 31 - 1, red = 0 } do
        task.defer(chat.Chat, chat, workspace, nil, colour)
        expect_eq({ chat.Chatted:Wait() }, { workspace, "", number })
    end
end)

test("a module runs once, in globals of its own", function()
    local counter = module("Counter", "mine = 1; _G.runs = (_G.runs or 0) + 1; return script")
    expect_eq({ require(counter), require(workspace.Counter), _G.runs, mine }, { counter, counter, 1 })
    expect_eq({ require(module("False", "return false")), require(module("Empty", "")) }, { false })
end)

test("a module that fails is tried again", function()
    local broken = module("Broken", "\nerror('oops')")
    expect_error("game.Workspace.Broken:2: oops", require, broken)
    harness.set_source(broken, "return (")
    expect_error("Expected identifier", require, broken)
    harness.set_source(broken, "return 7")
    expect_eq(require(broken), 7)
end)

test("what cannot be required", function()
    expect_error("Attempted to call require with invalid argument(s).", require, 5)
    expect_error("Workspace is a Workspace, not a ModuleScript", require, workspace)
    expect_error("ModuleScript has no source", require, Instance.new("ModuleScript"))
    expect_error("that module requires itself", require, module("Self", "return require(script)"))
end)

test("a second thread waits for a slow module, but not for ever", function()
    local slow, stuck = module("Slow", "wait(1); return {}"), module("Stuck", "coroutine.yield()")
    local first
    task.spawn(function()
        first = require(slow)
        require(stuck)
    end)
    assert(rawequal(require(slow), first))
    expect_error("that module never finished loading", require, stuck)
end)
