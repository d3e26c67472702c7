local heard = {}

local function listen(instance, event)
    instance[event]:Connect(function(...)
        table.insert(heard, { event, select("#", ...), ... })
    end)
    return instance
end

local function local_player()
    local players = game:GetService("Players")
    players.LocalPlayer = Instance.new("Player", players)
    return players.LocalPlayer
end

test("a bindable calls its handlers at once, past failures, and then wakes its waiters", function()
    local bindable = Instance.new("BindableEvent")
    bindable.Event:Connect(error)
    bindable.Event:Connect(function()
        bindable:Destroy()
        task.wait()
    end)
    listen(bindable, "Event")
    task.spawn(function()
        table.insert(heard, { bindable.Event:Wait() })
    end)
    bindable:Fire(1, nil)
    expect_eq(heard, { { "Event", 2, 1 } })
    assert(task.wait(1) >= 1, "the handler that could not wait woke its caller")
    bindable:Fire()
    expect_eq(heard, { { "Event", 2, 1 }, { 1 }, { "Event", 0 } })
end)

test("remotes loop back at the next step", function()
    local remote = listen(listen(Instance.new("RemoteEvent"), "OnServerEvent"), "OnClientEvent")
    remote:FireServer(1)
    local player = local_player()
    remote:FireServer(2)
    remote:FireClient(player, 3)
    remote:FireClient()
    remote:FireAllClients(4)
    remote:Fire(5)
    expect_eq(heard, {})
    task.wait()
    expect_eq(heard, {
        { "OnServerEvent", 2, nil, 1 },
        { "OnServerEvent", 2, player, 2 },
        { "OnClientEvent", 1, 3 },
        { "OnClientEvent", 0 },
        { "OnClientEvent", 1, 4 },
        { "OnClientEvent", 1, 5 },
    })
end)

test("the three invoke members share one slot", function()
    local remote, player = Instance.new("RemoteFunction"), local_player()
    expect_eq(select("#", remote:Invoke(1)), 0)
    remote.OnServerInvoke = error
    expect_error("refused", remote.Invoke, remote, "refused")
    remote.OnClientInvoke = function(...) return "got", ... end
    expect_eq({ remote:Invoke(1, 2) }, { "got", 1, 2 })
    expect_eq({ remote:InvokeServer(1) }, { "got", player, 1 })
    expect_eq({ remote:InvokeClient(player, 1) }, { "got", 1 })
    expect_eq(select("#", remote:Invoke(unpack(table.create(5000, 0)))), 5001)
    remote.OnInvoke = nil
    expect_eq(select("#", remote:InvokeServer()), 0)
end)

test("calling back without end stops at the stack limit", function()
    local again, depth = Instance.new("BindableEvent"), 0
    again.OnInvoke = function() again:Invoke() end
    expect_error("stack overflow", again.Invoke, again)
    again.Event:Connect(function()
        depth += 1
        again:Fire()
    end)
    again:Fire()
    assert(depth > 10 and depth <= 200, depth)
end)

test("Fire on a storage service tells the watchers of a key", function()
    local storage = game:GetService("MemStorageService")
    storage:Bind("5", function(text) table.insert(heard, text) end)
    for _, value in { 5, -2.5, 1e21, "a\xff", true, {} } do
        storage:Fire("5", value)
    end
    storage:Fire(5, "a number is no key")
    storage:Fire()
    expect_eq({ heard, storage:HasItem("5") }, { { "5", "-2.5", "1000000000000000000000", "a\u{FFFD}", "", "" }, false })
    storage:Bind("bad", error)
    expect_error("broken", storage.Fire, storage, "bad", "broken")
end)

test("GetClientCount counts children", function()
    local server = game:GetService("NetworkServer")
    Instance.new("Folder", server)
    expect_eq(server:GetClientCount(), 1)
end)
