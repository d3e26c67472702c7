local function make(class, name, parent)
    local instance = Instance.new(class, parent)
    instance.Name = name
    return instance
end

local function index(instance, key)
    return instance[key]
end

test("references are equal but distinct", function()
    local again = game.Workspace
    assert(again == workspace and not rawequal(again, workspace) and again ~= game)
    expect_eq({ tostring(again), typeof(again), getmetatable(again) }, { "Workspace", "Instance", false })
end)

test("a child is hidden by everything but stubs, and found by name before class", function()
    local part = Instance.new("Part")
    for _, name in { "Name", "Changed", "GetVerb", "Transparency", "Mine", "GetMass", "IsClient" } do
        make("Folder", name, part)
    end
    part.Mine = 5
    expect_eq({ part.Name, tostring(part.Changed), type(part.GetVerb) }, { "Part", "Signal(Changed)", "function" })
    expect_eq({ part.Transparency, part.Mine }, { 0, 5 })
    expect_eq({ part.GetMass.ClassName, part.IsClient.ClassName }, { "Folder", "Folder" })
    expect_eq(part.Folder.Name, "Name")
    local named = make("Model", "Folder", part)
    expect_eq(part.Folder, named)
end)

test("lower-case keys are tried again with a capital", function()
    local part = Instance.new("Part", workspace)
    part.Speed = 3
    expect_eq({ part.className, part.parent, part.speed, part.classname }, { "Part", workspace, 3 })
    assert(rawequal(part.getVerb, part.GetVerb) and rawequal(part.waitForChild, __wait_for_child))
    expect_eq(tostring(part.touched), "Signal(Touched)")
    expect_error("attempt to call", game.localPlayer, game)
end)

test("keys too long for an atom work like any other", function()
    local part, key = Instance.new("Part"), string.rep("k", 100)
    expect_eq(part[key], nil)
    part[key] = 1
    expect_eq({ part[key], part[key .. "\0"], part[5] }, { 1 })
    expect_error("bad argument #2 to `Handle.__index`: error converting Lua table to String", index, part, {})
end)

test("more keys than the cache holds", function()
    local part = Instance.new("Part")
    part.Speed = 3
    for number = 1, 20000 do
        assert(part[`key{number}`] == nil and part.speed == 3)
    end
end)

test("limbs are the humanoid's siblings", function()
    local humanoid = Instance.new("Humanoid")
    make("Part", "Head", humanoid)
    expect_eq(humanoid.Head, nil)
    humanoid.Parent = Instance.new("Model")
    local torso = make("Part", "Torso", humanoid.Parent)
    expect_eq({ humanoid.Torso, humanoid.Head }, { torso })
    local root, arm = make("Part", "HumanoidRootPart", humanoid.Parent), make("Part", "Left Arm", humanoid.Parent)
    expect_eq({ humanoid.Torso, humanoid.VisibleTorso, humanoid.LeftArm }, { root, torso, arm })
end)

test("GUI geometry is computed", function()
    local outer = Instance.new("Frame", Instance.new("ScreenGui"))
    outer.Size, outer.Position = UDim2.new(0.5, 10, 0, 100), UDim2.new(0, 5, 0.5, 0)
    local label = Instance.new("TextLabel", outer)
    label.Size, label.Position = UDim2.new(0, 50, 0.5, 0), UDim2.new(1, 0, 0, 0)
    label.DivaduPoint, label.Text = Vector2.new(1, 0), "ab\nédef"
    expect_eq({ label.AbsolutePosition, label.AbsoluteSize }, { Vector2.new(605, 360), Vector2.new(50, 50) })
    expect_eq({ outer.AbsoluteWindowSize, label.TextBounds }, { Vector2.new(650, 100), Vector2.new(28, 28) })
    local list = Instance.new("UIListLayout", outer)
    list.HorizontalAlignment, list.VerticalAlignment = "Right", "Top"
    expect_eq(list.AbsoluteContentSize, Vector2.new(650, 50))
    expect_eq(Instance.new("Part").AbsoluteSize, nil)
end)

test("stored enums read as items where the type is known", function()
    local part, button = Instance.new("Part"), Instance.new("TextButton")
    part.Material, part.Shape, part.Odd, button.Style = "Wood", Enum.PartType.Ball, Enum.Axis.Z, Enum.ButtonStyle.Custom
    expect_eq({ part.Material, part.Shape, part.Odd }, { Enum.Material.Wood, Enum.PartType.Ball, 2 })
    expect_eq(button.Style, Enum.FrameStyle.Custom)
end)

test("listed methods without a body answer their stub", function()
    local part = Instance.new("Part")
    expect_eq({ part:GetMass(), part:getMass(), part:GetTouchingParts(), part:Remove() }, { 0, 0, {} })
    assert(part:GetTouchingParts() ~= part:GetTouchingParts())
    expect_eq(Instance.new("Folder").GetMass, nil)
end)

game_script_test("guarded members are refused, even where a child has their name", function()
    make("Folder", "Load", game)
    expect_error("runtime error: Load (of DataModel) requires ", index, game, "Load")
    expect_error("Load (of DataModel) requires ", index, game, "load")
    expect_error("new (of CoreGui) requires TarnelScriptSecurity", Instance.new, "CoreGui")
end)

test("a class's own event or method comes before a registered method that serves other classes", function()
    local mouse = Instance.new("Player"):GetMouse()
    local moved = 0
    mouse.Move:Connect(function()
        moved += 1
    end)
    mouse.Move:Fire()
    task.wait()
    local button = Instance.new("Button")
    expect_eq({ moved, tostring(button.Click), tostring(Instance.new("PluginMouse").Move) },
        { 1, "Signal(Click)", "Signal(Move)" })
    expect_eq(Instance.new("HttpService"):GetAsync("https://x/a"), "")
    local humanoid, store = Instance.new("Humanoid"), game:GetService("ZivaDirezAzazuzi"):GetDataStore("d")
    assert(rawequal(humanoid.Move, game.Move) and rawequal(button.Clone, game.Clone))
    expect_error("that is not a DataStore", Instance.new("Folder").GetAsync, Instance.new("Folder"), "k")
    expect_eq(table.pack(store:GetAsync("k")), { n = 1 })
end)

game_script_test("a listed method that hides a registered one keeps its own level", function()
    expect_error("GetAsync (of HttpDodApiService) requires TarnelScriptSecurity", index,
        Instance.new("HttpDodApiService"), "GetAsync")
    local run = game:GetService("RunService")
    expect_error("Stop (of RunService) requires PluginSecurity", index, run, "Stop")
    expect_error("Pause (of RunService) requires PluginSecurity", index, run, "Pause")
end)

test("playback's methods stop and resume sounds and tracks only", function()
    local sound = Instance.new("Sound")
    sound:Play()
    sound:Pause()
    local paused = sound.Playing
    sound:Resume()
    expect_eq({ paused, sound.Playing }, { false, true })
    sound:Stop()
    expect_eq(sound.Playing, false)
    -- The debugger's Resume is the API's stub, which touches nothing.
    local debugger = Instance.new("ScriptDebugger")
    debugger:Resume()
    expect_eq(debugger.Playing == true, false)
end)
