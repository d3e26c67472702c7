local function make(class, name, parent)
    local instance = Instance.new(class, parent)
    instance.Name = name
    return instance
end

-- A holds B and C; B holds D and E; C holds F.
local a = make("Model", "A", workspace)
local b, c = make("Folder", "B", a), make("Part", "C", a)
local d, e, f = make("Part", "D", b), make("Part", "5", b), make("Decal", "F", c)

test("listings are snapshots in child order and in pre-order", function()
    local before = a:GetChildren()
    expect_eq({ a:getChildren(), a:children() }, { { b, c }, { b, c } })
    expect_eq({ a:GetDescendants(), f:GetChildren(), f:GetDescendants() }, { { b, d, e, c, f }, {}, {} })
    b:Destroy()
    expect_eq({ before, a:GetChildren() }, { { b, c }, { c } })
end)

test("searches find the first child or the nearest ancestor that passes", function()
    make("Part", "B", a)
    for _, row in
        {
            { a, "FindFirstChild", "B", b },
            { a, "findFirstChild", "b" },
            { a, "FindFirstChild", "B\0" },
            { a, "FindFirstChild", "D" },
            { b, "FindFirstChild", 5, e },
            { a, "FindFirstChildOfClass", "Part", c },
            { a, "FindFirstChildOfClass", "BasePart" },
            { a, "FindFirstChildWhichIsA", "BasePart", c },
            { a, "findFirstChildWhichIsA", "Instance", b },
            { a, "FindFirstChildWhichIsA", "never heard of" },
            { d, "FindFirstAncestor", "A", a },
            { a, "FindFirstAncestor", "A" },
            { f, "FindFirstAncestorOfClass", "Workspace", workspace },
            { f, "FindFirstAncestorOfClass", "BasePart" },
            { f, "FindFirstAncestorWhichIsA", "BasePart", c },
            { game, "FindFirstAncestorWhichIsA", "Instance" },
        }
    do
        local from, method, text, found = unpack(row, 1, 4)
        expect_eq({ method, text, from[method](from, text, true) }, { method, text, found })
    end
    expect_error("bad argument #2 to `Handle.findFirstChild`: error converting Lua nil to String", a.findFirstChild, a)
    expect_error("bad argument `self` to `Handle.FindFirstChild`", a.FindFirstChild, 5)
end)

test("predicates answer for class, ancestry and path", function()
    expect_eq({ c:IsA("Part"), c:isA("BasePart"), c:IsA("Model"), c:IsA("basepart") }, { true, true, false, false })
    local long = string.rep("Odd", 42)
    local odd = Instance.new(long)
    expect_eq({ odd:IsA(long), odd:IsA("Instance"), odd:IsA(long .. "?"), c:IsA("Part\0") }, { true, true, false, false })
    expect_eq({ d:IsDescendantOf(a), a:IsAncestorOf(d), a:IsDescendantOf(d) }, { true, true, false })
    expect_eq({ a:IsAncestorOf(a), d:IsDescendantOf(c) }, { false, false })
    expect_error("error converting Lua nil to Instance", d.IsDescendantOf, d)
    b.Name = ""
    expect_eq({ d:GetFullName(), odd:GetFullName() }, { "game.Workspace.A..D", long })
end)

test("a clone is a parentless copy whose references stay with the source", function()
    a.PrimaryPart, c.Transparency, c.Archivable = c, 0.5, false
    local copy = a:clone()
    expect_eq({ copy.Parent, copy.PrimaryPart, copy.C.Transparency, #copy:GetDescendants() }, { nil, c, 0.5, 5 })
    copy.C.Transparency = 1
    expect_eq({ c.Transparency, copy.C == c, copy:GetChildren()[1].Name }, { 0.5, false, "B" })
end)

test("destroying empties a branch and fires nothing", function()
    a.ChildRemoved:Connect(error)
    d.Mark = 1
    b:remove()
    b:Destroy()
    task.wait()
    expect_eq({ b.Parent, d.Parent, d.Mark, d:GetFullName(), d:IsA("Part") }, { nil, nil, nil, "D", true })
    -- Parented again, it is listed and found by class, but not by name.
    d.Parent = a
    expect_eq({ a:GetChildren(), a:FindFirstChild("D") }, { { c, d } })
    c:Destroy()
    expect_eq(a:FindFirstChildOfClass("Part"), d)
    d:Destroy()
    expect_eq(a:GetChildren(), {})
end)

test("what is found through a read-only handle is read only", function()
    local view = harness.read_only(a)
    for _, found in { view, view:GetChildren()[1], view:FindFirstChild("C"), view:FindFirstAncestor("game") } do
        for _, method in { "Clone", "Destroy", "remove" } do
            expect_error("runtime error: this tree is read only", found[method], found)
        end
    end
end)

test("a chain of 100,000 instances is searched, cloned and destroyed", function()
    local leaf = f
    for _ = 1, 100_000 do
        leaf = Instance.new("Folder", leaf)
    end
    expect_eq({ leaf:FindFirstAncestor("A"), leaf:IsDescendantOf(game), #leaf:GetFullName() }, { a, true, 700_020 })
    expect_eq(#f:Clone():GetDescendants(), 100_000)
    a:Destroy()
    expect_eq(leaf.Parent, nil)
end)

test("WaitForChild waits for a direct child, or until its timeout", function()
    local start = tick()
    expect_eq({ a:WaitForChild("B"), tick() }, { b, start })
    expect_eq(a:WaitForDescendant("D", 0.5), nil)
    expect_near(tick() - start, 0.5, 0.05)
    task.delay(2, make, "Part", "Late", a)
    expect_eq(a:waitForChild("Late").Name, "Late")
end)
