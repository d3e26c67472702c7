local function nested(depth)
    return if depth == 0 then 1 else { nested(depth - 1) }
end

local function keys(entries)
    local found = {}
    for _, entry in entries do
        table.insert(found, entry.key)
    end
    return found
end

test("a store is found again by its kind, name and scope", function()
    local coins = game:GetDataStore("Coins")
    expect_eq({ coins.Name, coins.ClassName }, { "standard/Coins/global", "GlobalDataStore" })
    expect_eq(harness.read_only(workspace):GetDataStore("Coins", "global"), coins)
    expect_eq(game:GetOrderedDataStore("Coins", "s").Name, "sorted/Coins/s")
    expect_eq(game:GetGlobalDataStore(), game:GetDataStore("", "u"))
    expect_eq(game:GetSortedMap("m", 1), game:GetSortedMap("m"))
    expect_eq(game:GetHashMap("m").Name, "MemoryStoreHashMap/m")
    expect_eq(game:GetQueue("m").ClassName, "MemoryStoreQueue")
    expect_error("bad argument #3", game.GetQueue, game, "m", {})
end)

test("keys are set, updated and removed alike in the host and in memory", function()
    for _, store in { game:GetDataStore("s"), game:GetHashMap("s") } do
        expect_eq(table.pack(store:GetAsync("k")), { n = 1 })
        store:SetAsync("k", { 1, 2 })
        expect_eq(store:UpdateAsync("k", function() end), nil)
        expect_error("boom", store.UpdateAsync, store, "k", function() error("boom") end)
        expect_error("yield", store.UpdateAsync, store, "k", coroutine.yield)
        expect_eq(store:GetAsync("k"), { 1, 2 })
        expect_eq(store:UpdateAsync("k", function(old) return #old ~= 2 end), false)
        expect_eq({ store:RemoveAsync("k"), store:RemoveAsync("k") }, { false })
    end
end)

test("only data stores count, and other instances are no stores", function()
    local store, map = game:GetDataStore("s"), game:GetSortedMap("s")
    expect_eq({ store:IncrementAsync("k"), store:IncrementAsync("k", 0.5) }, { 1, 1.5 })
    expect_error("that is not a DataStore", map.IncrementAsync, map, "k")
    for _, name in { "GetAsync", "SetAsync", "RemoveAsync", "UpdateAsync" } do
        expect_error("that is not a DataStore", game[name], game, "k", print)
    end
    for _, name in { "GetRangeAsync", "AddAsync", "ReadAsync" } do
        expect_error("that is not a MemoryStore", store[name], store)
    end
end)

test("a value that could not be read back is not stored", function()
    local map, refusal = game:GetSortedMap("m"), "that value cannot be stored"
    map:SetAsync("k", nested(16))
    for _, value in { 0 / 0, { math.huge }, nested(17) } do
        expect_error(refusal, map.SetAsync, map, "k", value)
        expect_error(refusal, map.UpdateAsync, map, "k", function() return value end)
        expect_error(refusal, map.AddAsync, map, value)
    end
    expect_eq({ map:GetRangeAsync(), map:ReadAsync() }, { { { key = "k", value = nested(16) } }, {} })
end)

test("a transform may write its own key and destroy its store", function()
    local map = game:GetSortedMap("m")
    map:UpdateAsync("k", function()
        map:SetAsync("k", "inner")
        map.TarnelMemoryName = "another"
        map:Destroy()
        return "outer"
    end)
    expect_eq(game:GetQueue("m"):GetAsync("k"), "outer")
end)

test("entries expire on the scripts' clock, but removal still answers them", function()
    local map = game:GetSortedMap("m")
    map:SetAsync("set", 5, 1)
    map:UpdateAsync("updated", function() return 6 end, 3)
    task.wait(2)
    expect_eq(keys(map:GetRangeAsync()), { "updated" })
    task.wait(2)
    expect_eq({ map:GetAsync("updated"), map:RemoveAsync("set") }, { nil, 5 })
end)

test("a range descends only for false, and holds fifty unless told", function()
    local map = game:GetSortedMap("m")
    for key = 1, 60 do
        map:SetAsync(key, key)
    end
    expect_eq({ #map:GetRangeAsync(), #map:GetRangeAsync(true, 2 ^ 60), #map:GetRangeAsync(true, 0) }, { 50, 60, 0 })
    expect_eq(keys(map:GetRangeAsync(Enum.SortOrder.Name, 2)), { "1", "10" })
    expect_eq(keys(map:GetRangeAsync(false, 2)), { "9", "8" })
    expect_error("integer to usize (out of range)", map.GetRangeAsync, map, true, -1)
end)

test("a queue gives each value once, oldest first", function()
    local queue = game:GetQueue("q")
    for _, value in { 1, 2, { a = 3 }, "4" } do
        queue:AddAsync(value, 10)
    end
    expect_eq({ queue:ReadAsync(), queue:ReadAsync(2) }, { { 1 }, { 2, { a = 3 } } })
    expect_eq({ queue:ReadAsync(2 ^ 60), queue:ReadAsync() }, { { "4" }, {} })
end)
