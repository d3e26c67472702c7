-- Turns the fuzzer's input into calls. Whatever a call answers may be the receiver or an argument of a later one.

local choose = fuzzer.choose

local nan, inf = 0 / 0, math.huge
local numbers = {
    0, 1, 2, 5, -1, 0.5, -0, 255, 1e-40, 2 ^ 31, -2 ^ 31 - 1, 2 ^ 32, 2 ^ 53, 2 ^ 63, -2 ^ 63, 2 ^ 64, 3e38, 1e300,
    inf, -inf, nan,
}
local texts = {
    "", "k", "1", "1e999", "nan", "\0", "\255", "é€😀", string.rep("long", 500), "Player", "Dead", "POST", "X",
    "https://x/?id=1", "https://x/\r\n", "dozividuru://1", '{"a":[1,null,{}]}', string.rep("[", 100),
}

-- All the values met so far, and those of each userdata type.
local met, met_by_tag, tags = {}, {}, {}
local operations, constructors, instance_tag, step

local function keep(...)
    for _, value in { ... } do
        local tag = fuzzer.tag_of(value)
        if tag then
            if not met_by_tag[tag] then
                met_by_tag[tag] = {}
                table.insert(tags, tag)
            end
            table.insert(met_by_tag[tag], value)
        end
        if tag or type(value) == "function" or type(value) == "table" then
            table.insert(met, value)
        end
    end
end

local function pick(list)
    return if list and #list > 0 then list[choose(#list)] else nil
end

local function some_instance()
    return pick(met_by_tag[instance_tag])
end

local function some_number()
    return pick(numbers)
end

local function some_vector()
    return Vector3.new(some_number(), some_number(), some_number())
end

local makers

local function some_value()
    return pick(makers)()
end

local function some_values(most)
    local values = { n = choose(most + 1) - 1 }
    -- Half of the lists hold one kind only, as most constructors want.
    local maker = if choose(2) == 1 then pick(makers) else some_value
    for index = 1, values.n do
        values[index] = maker()
    end
    return unpack(values, 1, values.n)
end

-- Whatever calls this finds the world changed behind its back.
local function reenter(...)
    keep(...)
    step()
    local ending = choose(8)
    if ending == 7 then
        error(some_value())
    elseif ending == 8 then
        task.wait()
    end
    return some_value()
end

local function itself()
    local cycle = {}
    cycle[1] = cycle
    return cycle
end

makers = {
    some_number,
    some_number,
    some_instance,
    some_instance,
    some_vector,
    itself,
    function() return nil end,
    function() return choose(2) == 1 end,
    function() return pick(texts) end,
    function() return pick(texts) end,
    function() return pick(met) end,
    function() return pick(met_by_tag[pick(tags)]) end,
    function() return pick(met_by_tag[pick(tags)]) end,
    function() return reenter end,
    fuzzer.class_name,
    function() return fuzzer.member_name(some_instance()) end,
    fuzzer.enum_item,
    function() return CFrame.new(some_vector(), some_vector()) end,
    function() return Ray.new(some_vector(), some_vector()) end,
    function() return UDim2.new(some_number(), 0, some_number(), 0) end,
    function() return TweenInfo.new(some_number(), some_number(), some_number()) end,
    function() return { some_values(3) } end,
    function() return { [fuzzer.member_name(some_instance())] = some_value() } end,
    function() return setmetatable({}, { __index = reenter, __tostring = reenter, __len = reenter }) end,
    function() return pick({ coroutine.running(), buffer.create(1), newproxy(true) }) end,
}

-- Most guesses are of the wrong kind, so an argument that is blamed gets another try.
local function insist(call, ...)
    local arguments = table.pack(...)
    while fuzzer.goes_on() do
        local results = { pcall(call, unpack(arguments, 1, arguments.n)) }
        local problem = if not results[1] and type(results[2]) == "string" then results[2] else ""
        local blamed = tonumber(problem:match("^bad argument #(%d+)") or "")
        if not blamed or choose(32) == 32 then
            return unpack(results, 2)
        end
        arguments[blamed], arguments.n = some_value(), math.max(arguments.n, blamed)
    end
end

local function call_operation()
    local operation = pick(operations)
    local receiver = if choose(16) == 16 then some_value() else pick(met_by_tag[operation.tag])
    if choose(4) == 1 then
        -- Operators mostly want two of a kind.
        return insist(operation.call, receiver, pick(met_by_tag[operation.tag]))
    end
    return insist(operation.call, receiver, some_values(4))
end

-- The members that only lookup knows, such as those of the prelude, and the functions inside answered tables.
local function call_member()
    local owner = pick(met)
    if type(owner) == "function" then
        return owner(some_values(4))
    elseif type(owner) == "table" then
        local members = {}
        for _, member in next, owner do
            table.insert(members, member)
        end
        local member = pick(members)
        return if type(member) == "function" then insist(member, owner, some_values(2)) else member
    end
    owner = some_instance()
    local member = owner[fuzzer.member_name(owner)]
    return if type(member) == "function" then insist(member, owner, some_values(4)) else member
end

local function assign()
    local instance = some_instance()
    instance[fuzzer.member_name(instance)] = some_value()
end

local actions = {
    call_operation,
    call_operation,
    call_operation,
    call_operation,
    call_member,
    assign,
    function() return insist(pick(constructors), some_values(12)) end,
    function() return Instance.new(fuzzer.class_name(), some_instance()) end,
    function() some_instance().Parent = some_instance() end,
    function() return some_instance()[pick({ "Changed", "ChildAdded", "Event" })]:Connect(reenter) end,
}

function step()
    if fuzzer.goes_on() then
        keep(select(2, pcall(pick(actions))))
    end
end

local function furnish()
    operations, constructors, instance_tag = fuzzer.operations(), fuzzer.constructors(), fuzzer.tag_of(game)
    local character, players = Instance.new("Model", workspace), Instance.new("Players", game)
    local humanoid, player = Instance.new("Humanoid", character), players:CreateLocalPlayer(1)
    player.Character = character
    local starter = Instance.new("Model", Instance.new("StarterPlayer", game))
    starter.Name = "StarterCharacter"
    keep(Instance.new("Humanoid", starter), Instance.new("Part", starter), game:RequestInternal({ Url = "https://x" }))
    keep(game, workspace, players, player, character, humanoid, humanoid:LoadAnimation(Instance.new("Animation")))
    for class in ("Part Camera TextBox BindableEvent BindableFunction RemoteEvent MemStorageService"):gmatch("%w+") do
        keep(Instance.new(class, workspace))
    end
    keep(game:GetDataStore("k"), game:GetQueue("k"), game.Changed, game.Changed:Connect(reenter), TweenInfo.new())
    keep(Vector3.new(), CFrame.new(), Enum.KeyCode.A, Ray.new(Vector3.new(), Vector3.new(1, 2, 3)))
    local frame = Instance.new("Frame", Instance.new("ScreenGui", player))
    local tween = game:GetService("TweenService"):Create(frame, TweenInfo.new(0.05), { Rotation = 1 })
    keep(frame, tween, tween.Completed:Connect(reenter))
    local colour = Color3.new()
    keep(colour, NumberSequence.new(1), ColorSequence.new(colour), Region3.new(Vector3.new(), Vector3.new()))
    for _, constructor in constructors do
        keep(select(2, pcall(constructor, 1, 1, 1)))
    end
end

-- A player that cannot start would look like a clean run.
xpcall(furnish, function(problem) fuzzer.broken(tostring(problem)) end)

while fuzzer.goes_on() do
    local turn = choose(64)
    if turn == 64 then
        fuzzer.collect()
    elseif turn > 60 then
        task.wait()
    else
        -- On a thread of its own, in case it waits.
        task.spawn(step)
    end
end
