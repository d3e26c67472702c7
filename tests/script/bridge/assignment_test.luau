local function assign(instance, key, value)
    instance[key] = value
end

local function record(heard, label, signal)
    signal:Connect(function(argument)
        table.insert(heard, `{label} {argument}`)
    end)
end

test("a write is announced later, on the property's signal first, and even when nothing changed", function()
    local part, heard = Instance.new("Part"), {}
    record(heard, "any", part.changed)
    record(heard, "own", part:GetPropertyChangedSignal("Speed"))
    part.Speed, part.Speed = 1, 1
    part.Transparency = print
    expect_eq(heard, {})
    task.wait()
    expect_eq(heard, { "own Speed", "any Speed", "own Speed", "any Speed" })
end)

test("a write finds its property however each instance's properties came to be stored", function()
    local first, second = Instance.new("Part"), Instance.new("Part")
    first.Transparency = 0.25
    second.Reflectance, second.Transparency = 0.5, 0.75
    for step = 1, 3 do
        first.Transparency, second.Transparency = step, -step
    end
    expect_eq({ first.Transparency, second.Transparency, second.Reflectance }, { 3, -3, 0.5 })
end)

test("twins are stored together and announced once", function()
    local part, heard = Instance.new("Part"), {}
    record(heard, "changed", part.Changed)
    part.CFrame = CFrame.new(1, 2, 3)
    task.wait()
    expect_eq({ part.CoordinateFrame.p, heard }, { Vector3.new(1, 2, 3), { "changed CFrame" } })
end)

test("a move tells the old parent, the new one and the instance", function()
    local part, heard = Instance.new("Part", game), {}
    record(heard, "left", game.ChildRemoved)
    record(heard, "came", workspace.ChildAdded)
    record(heard, "changed", part.Changed)
    part.Parent = workspace
    part.Parent = nil
    task.wait()
    expect_eq(heard, { "left Part", "came Part", "changed Parent", "changed Parent" })
end)

test("a bad parent changes nothing", function()
    local grandchild = Instance.new("Part", Instance.new("Model", workspace))
    expect_error("cannot parent to itself", assign, workspace, "Parent", workspace)
    expect_error("that would make a loop in the tree", assign, workspace, "Parent", grandchild)
    expect_error("Parent must be an instance or nil", assign, workspace, "Parent", "game")
    expect_error("userdata is not expected type", assign, workspace, "Parent", Vector3.zero)
    workspace.parent = grandchild
    expect_eq(workspace.Parent, game)
end)

test("a chain 100000 deep is built, searched for loops and announced", function()
    local last = workspace
    for _ = 1, 100000 do
        local folder = Instance.new("Folder")
        folder.Parent = last
        last = folder
    end
    expect_error("loop in the tree", assign, workspace, "Parent", last)
end)

test("names come from text, numbers and booleans", function()
    local part = Instance.new("Part")
    for value, name in { [5] = "5", [0.5] = "0.5", [true] = "true", ["a\xFF"] = "a\u{FFFD}" } do
        part.Name = value
        expect_eq(part.Name, name)
    end
    expect_error("Name must be a string", assign, part, "Name", {})
end)

test("what cannot be written", function()
    local part = Instance.new("Part")
    expect_error("ClassName is read only", assign, part, "ClassName", "Model")
    expect_error("Source is read only", assign, part, "Source", "")
    for _, class in { "Script", "LocalScript", "ModuleScript" } do
        expect_error("source is read only", assign, Instance.new(class), "source", "")
    end
    part.source = "a well"
    expect_error("Unable to assign property Transparency on Part. got table", assign, part, "Transparency", {})
    expect_error("OnInvoke is not writable from here", assign, harness.read_only(part), "OnInvoke", print)
    expect_error("Name is not writable from here", assign, harness.read_only(game).Workspace, "Name", "x")
end)

test("the client's scripts may set a verb", function()
    expect_eq(workspace:GetVerb(), "")
    workspace:SetVerb("Exit")
    expect_eq(workspace:GetVerb(), "Exit")
end)

game_script_test("game scripts may not", function()
    expect_error("SetVerb (of Workspace) requires TarnelScriptSecurity", workspace.SetVerb, workspace, "Exit")
    expect_error("Verb (of Workspace) requires TarnelScriptSecurity", assign, workspace, "Verb", "Exit")
    expect_eq(workspace:GetVerb(), "")
end)
