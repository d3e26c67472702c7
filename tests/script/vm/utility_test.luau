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
