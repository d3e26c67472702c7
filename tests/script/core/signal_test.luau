test("a fire queues the handlers in order, then the waiting threads", function()
    local signal, heard = workspace.Changed, {}
    task.spawn(function() heard.waited = table.pack(signal:wait()) table.insert(heard, "waiter") end)
    signal:Connect(function() table.insert(heard, "first") end)
    local once = signal:Once(function() table.insert(heard, "once") end)
    workspace.Changed:Fire(1, nil, 3)
    workspace.Changed:Fire()
    expect_eq({ once.Connected, #heard }, { false, 0 })
    task.wait()
    expect_eq(heard, { "first", "once", "waiter", "first", waited = { 1, nil, 3, n = 3 } })
end)

test("a disconnect does not withdraw a queued call", function()
    local calls = 0
    local connection = game.Changed:connect(function() calls += 1 end)
    game.Changed:Fire()
    connection:Disconnect()
    connection:disconnect()
    game.Changed:Fire()
    task.wait()
    expect_eq({ calls, connection.Connected }, { 1, false })
end)

test("signals are limited to 4096 handlers and 1024 waiting threads", function()
    local signal, last = game.Changed, nil
    for _ = 1, 4096 do
        last = signal:Connect(print)
    end
    expect_error("too many connections on that signal", signal.Connect, signal, print)
    last:Disconnect()
    assert(signal:Connect(print).Connected)
    for _ = 1, 1024 do
        task.spawn(signal.Wait, signal)
    end
    expect_near(signal:Wait(), 2 / 60)
end)

test("signal objects", function()
    local signal = game:GetPropertyChangedSignal("Size")
    expect_eq({ tostring(signal), typeof(signal), signal.fire }, { "Signal(Changed:Size)", "userdata" })
    assert(game.Changed ~= game.Changed)
    expect_error("bad argument #2 to `Signal.Connect`: error converting Lua nil to function", signal.Connect, signal)
end)
