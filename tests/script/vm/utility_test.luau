local utility = require(game.DodUtility)

test("the utility module writes and reads JSON, with a warning", function()
    expect_eq(utility.EncodeJSON({ 1, nil, { a = "/\n\1" }, {} }), '[1,null,{"a":"\\/\\n\\u0001"},[]]')
    local text = '/* a */ {"k": [1e2, true], // b\n "s": "\\u00e9\\ud83d\\ude00\\ud800\\q"}'
    expect_eq(utility.DecodeJSON(text), { k = { 100, true }, s = "é\u{1F600}\u{FFFD}q" })
    for _, malformed in { "[1 2]", "/* /* */ 1", "{1:2}", "nul", "" } do
        expect_error("Invalid", utility.DecodeJSON, malformed)
    end
    expect_error("Error reading", utility.DecodeJSON, '"open\\')
    expect_error("unsupported", utility.EncodeJSON, print)
    assert(string.find(harness.take_errors()[1], "^warn: DodUtility.EncodeJSON is deprecated"))
end)

test("Create sets properties, adopts children, connects events and runs its constructor last", function()
    local Create, seen = utility.Create, {}
    local model = Create("Model")({
        Name = "House",
        Create("Part")({ Name = "Door" }),
        [Create.E("ChildRemoved")] = function(child) seen.removed = child.Name end,
        [Create] = function(made) seen.door = made.Door.Name end,
    })
    model.Door.Parent = nil
    task.wait()
    expect_eq({ model.Name, seen }, { "House", { removed = "Door", door = "Door" } })
    expect_error("Numeric keys must be paired with children, got a: number", Create("Model"), { 5 })
    expect_error("Bad entry (true => 5) in Create body", Create("Model"), { [true] = 5 })
    expect_eq(utility.Help(utility.MakeWedge), assert(utility.Help("MakeWedge")))
end)

test("LoadLibrary knows the utility module alone", function()
    assert(LoadLibrary("DodUtility") == utility and LoadLibrary("Other") == nil)
end)

test("a utility signal reaches its handlers at once and its waiters after", function()
    local signal, heard = utility.CreateSignal(), {}
    signal:connect(error).disconnect()
    signal:connect(function(value) table.insert(heard, value) end)
    task.defer(function()
        signal:fire(1)
        signal:disconnect()
        signal:fire(2)
    end)
    expect_eq({ signal:wait(), heard }, { 1, { 1 } })
    expect_error("fire must be called with ':'", signal.fire, 1)
end)

test("a terrain selection follows its region until it is destroyed", function()
    local region = Region3.new(Vector3.zero, Vector3.new(8, 4, 4))
    expect_eq(utility.SelectTerrainRegion(region), nil)
    Instance.new("Terrain", workspace)
    local update, destroy = utility.SelectTerrainRegion(region, nil, true)
    update(Region3.new(Vector3.zero, Vector3.new(1, 1, 1)), Color3.new(1, 0, 0))
    local container = workspace.SelectionContainer
    expect_eq({ container.SelectionPart.Size, container.SelectionBox.Color.R }, { Vector3.new(1, 1, 1), 1 })
    destroy()
    utility.SelectTerrainRegion(region, nil, false)
    expect_eq({ workspace.SelectionContainer:GetChildren(), utility.MakeWedge(0, 0, 0) }, { {}, false })
end)
