local memory, app = Instance.new("MemStorageService"), Instance.new("AppStorageService")

local function watcher(heard, name)
    return function(text)
        table.insert(heard, `{name}:{text}`)
    end
end

test("each service keeps its own texts under both spellings", function()
    memory:SetItem("k", 5)
    app:setItem("empty", "")
    expect_eq({ memory:GetItem("k"), Instance.new("MemStorageService"):getItem("k") }, { "5", "5" })
    expect_eq(app:GetItem("k"), nil)
    expect_eq({ app:HasItem("empty"), memory:hasItem("empty") }, { true, false })
    app:RemoveItem("empty")
    memory:removeItem("k")
    expect_eq({ app:HasItem("empty"), memory:HasItem("k") }, { false, false })
    expect_error("bad argument #3 to `Handle.setItem`", memory.setItem, memory, "k")
end)

test("other classes can bind but have no items", function()
    local part = Instance.new("Part")
    for _, name in { "GetItem", "SetItem", "HasItem", "RemoveItem" } do
        local _, problem = pcall(part[name], part, "k", "v")
        expect_eq(problem:match("^[^\n]*"), "error converting Lua nil to table")
    end
    expect_error("error converting Lua nil to table", part.BindAndFire, part, "k", print)
    expect_eq(part:Bind("k", print).Connected, true)
end)

test("watchers hear of their own key in order, and of no removal", function()
    local heard = {}
    memory:BindAndFire("k", watcher(heard, "a"))
    memory:bind("k", watcher(heard, "b"))
    memory:Bind("other", watcher(heard, "other"))
    app:Bind("k", watcher(heard, "app"))
    memory:SetItem("k", "1")
    memory:bindAndFire("k", watcher(heard, "c"))
    memory:RemoveItem("k")
    expect_eq(heard, { "a:", "a:1", "b:1", "c:1" })
end)

test("a connection removes its own watcher only, however often it is asked", function()
    local heard = {}
    memory:Bind("k", watcher(heard, "a"))
    local last = memory:Bind("k", watcher(heard, "b"))
    expect_error("bad argument #1: error converting Lua nil to table", last.Disconnect)
    last:Disconnect()
    memory:Bind("k", watcher(heard, "c"))
    last:disconnect()
    memory:SetItem("k", "1")
    expect_eq({ last.Connected, heard }, { false, { "a:1", "c:1" } })
end)

test("what a watcher binds or disconnects counts from the next text", function()
    local heard, second = {}, nil
    memory:Bind("k", function()
        second:Disconnect()
        memory:Bind("k", watcher(heard, "new"))
    end)
    second = memory:Bind("k", watcher(heard, "second"))
    memory:SetItem("k", "1")
    memory:SetItem("k", "2")
    expect_eq(heard, { "second:1", "new:2" })
end)

test("a watcher that fails, waits or never ends fails the write but not the store", function()
    for key, body in {
        boom = error,
        yield = coroutine.yield,
        ["stack overflow"] = function(text) memory:SetItem(text, text) end,
    } do
        local heard = {}
        memory:Bind(key, body)
        memory:Bind(key, watcher(heard, "later"))
        expect_error(key, memory.SetItem, memory, key, key)
        expect_eq({ memory:GetItem(key), heard }, { key, {} })
    end
end)
