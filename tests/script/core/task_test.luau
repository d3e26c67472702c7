test("waits take scheduler time and have no minimum", function()
    for _, seconds in { 0, -1, 0 / 0 } do
        expect_near(task.wait(seconds), 1 / 60)
    end
    local waited, now = wait(0.51)
    expect_near(waited, 31 / 60)
    expect_eq(now, tick())
    assert(time() > 1e9)
end)

test("spawn runs at once, defer at the next step, and due timers leave in swap order", function()
    local order = {}
    for _, name in { "A", "B", "C" } do
        task.delay(0.001, table.insert, order, name)
    end
    task.defer(table.insert, order, "deferred")
    task.cancel(task.defer(table.insert, order, "cancelled"))
    task.spawn(table.insert, order, "spawned")
    task.wait()
    task.wait()
    expect_eq(order, { "spawned", "deferred", "A", "C", "B" })
end)

test("errors of spawned and deferred functions are logged", function()
    expect_eq(type(task.spawn(error, "at once")), "thread")
    task.defer(error, setmetatable({}, { __tostring = error }))
    task.defer(Instance.new, "")
    task.wait()
    local errors = harness.take_errors()
    expect_eq({ #errors, errors[1], harness.log()[1] }, { 3, "at once", "at once" })
    assert(string.find(errors[3], "^runtime error: that is not a class name"))
end)

test("a wait that cannot yield leaves nothing behind", function()
    for _, wait_somehow in { task.wait, function() workspace.Changed:Wait() end } do
        expect_error("attempt to yield across", table.sort, { 1, 2 }, function() wait_somehow() end)
        workspace.Name = "Fires"
        assert(task.wait(0.5) >= 0.5)
    end
end)

test("a thread that was resumed by hand is resumed again, or passed over when done", function()
    local got
    coroutine.resume(task.defer(function(...) got = { ... } end, 1), 2)
    task.wait()
    expect_eq(got, { 2 })
    coroutine.resume(task.defer(function() got = { coroutine.yield() } end, 3, nil, 4))
    task.wait()
    expect_eq(got, { 3, nil, 4 })
end)

test("endless nesting and long argument lists end well", function()
    local function dive()
        task.spawn(dive)
    end
    dive()
    assert(string.find(harness.take_errors()[1], "stack overflow"))
    local count
    local function fire_more(rounds, ...)
        if rounds > 0 then
            return fire_more(rounds - 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, ...)
        end
        game.Changed:Fire(...)
    end
    game.Changed:Connect(function(...) count = select("#", ...) end)
    fire_more(400, table.unpack(table.create(7000, 1)))
    task.wait()
    expect_eq(count, 11000)
end)

test("a full queue is an error", function()
    for _ = 1, 100000 do
        task.delay(1e9, print)
    end
    expect_error("the scheduler is full", task.defer, print)
    expect_error("the scheduler is full", task.wait)
end)

test("print and warn describe values without calling scripts", function()
    print(1, nil, true, 1 / 0, 0 / 0, 1e21, "\xFF", setmetatable({}, { __tostring = error }), Vector3.zero)
    warn("careful", 5)
    expect_eq(harness.log(), { "1 nil true inf NaN 1000000000000000000000 \u{FFFD} table Vector3(0, 0, 0)", "careful number(5)" })
    expect_eq(harness.take_errors(), { "warn: careful number(5)" })
end)

test("bound actions run newest first until one takes the key", function()
    local service, ran = Instance.new("ContextActionService"), {}
    local function bind(name, answer, ...)
        service:BindAction(name, function() table.insert(ran, name) return answer end, false, ...)
    end
    bind("oldest", nil, Enum.KeyCode.W)
    bind("sinks", Enum.ContextActionResult.Sink, "CharacterForward")
    bind("unbound", nil, Enum.KeyCode.W)
    bind("passes", Enum.ContextActionResult.Pass, Enum.KeyCode.Q, Enum.KeyCode.W)
    service:UnbindAction("unbound")
    expect_eq({ __run_action("W"), __run_action("Q"), ran }, { true, false, { "passes", "sinks", "passes" } })
end)

test("render steps are bound by name", function()
    local service, steps = Instance.new("RunService", game), {}
    service:BindToRenderStep("step", 0, error)
    service:BindToRenderStep("step", 0, function(step) table.insert(steps, step) end)
    task.wait()
    service:UnbindFromRenderStep("step")
    task.wait(0.1)
    expect_eq(#steps, 1)
    expect_near(steps[1], 1 / 60)
end)

test("SetCore and GetCore reach what was registered", function()
    expect_error("SetCore: Size has not been registered by the CoreScripts", game.SetCore, game, "Size")
    game:RegisterSetCore("Size", math.sqrt)
    game:RegisterGetCore("Size", printidentity)
    expect_eq({ game:SetCore("Size", 9), game:GetCore("Size") }, { 3, printidentity() })
end)
