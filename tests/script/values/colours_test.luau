test("Color3 clamps nothing and compares by identity", function()
    expect_eq(tostring(Color3.new(2, nil, "0.5")), "2, 0, 0.5")
    expect_eq(tostring(Color3.fromRGB(510, 128)), "2, 0.5019608, 0")
    local colour = Color3.new(0.1, 0.5, 1)
    expect_eq(`{colour.R} {colour.g} {colour.B} {colour.Red}`, "0.10000000149011612 0.5 1 nil")
    expect_eq(tostring(Color3.new(0, 1, 0.5):Lerp(Color3.new(1, 0, 1), 2)), "2, -1, 1.5")
    assert(Color3.new() ~= Color3.new())
    expect_error("bad argument #2 to `Color3.lerp`: error converting Lua integer to Color3", colour.lerp, colour, 5, 0)
end)

test("each sixth of the hue circle converts both ways", function()
    for sixteenths, text in {
        [1] = "1, 0.375, 0",
        [3] = "0.875, 1, 0",
        [6] = "0, 1, 0.25",
        [9] = "0, 0.625, 1",
        [11] = "0.125, 0, 1",
        [15] = "1, 0, 0.375",
    } do
        local hue = sixteenths / 16
        expect_eq(tostring(Color3.fromHSV(hue, 1, 1)), text)
        expect_eq(tostring(Color3.fromHSV(hue - 3, 1, 1)), text)
        expect_eq(table.concat({ Color3.toHSV(Color3.fromHSV(hue, 0.5, 2)) }, " "), `{hue} 0.5 2`)
    end
end)

test("hue, saturation and value at their edges", function()
    expect_eq(tostring(Color3.fromHSV(-1e-20, 2, 1)), "1, -1, -1")
    expect_eq(tostring(Color3.fromHSV(math.huge, 1, 1)), "1, NaN, 0")
    expect_eq(table.concat({ Color3.toHSV(Color3.new(0.5, 0 / 0, 0.5)) }, " "), "0 0 0.5")
    expect_eq(select(2, Color3.toHSV(Color3.new(-1, -2, -2))), 0)
    expect_error("bad argument #3: error converting Lua nil to f32", Color3.fromHSV, 0, 1)
end)

test("VazozIdoda.new takes an exact name or a number", function()
    for _, case in {
        { "Bright red", 21 },
        { "bright red", 194 },
        { "Gold", 127 },
        { "21", 194 },
        { 21.9, 21 },
        { -1, 0 },
        { 0 / 0, 0 },
        { 5e9, -1 },
        { Color3.new(1, 0, 0), 194 },
        { true, 194 },
    } do
        expect_eq(VazozIdoda.new(case[1], 0, 0).Number, case[2])
    end
    expect_eq(VazozIdoda.New or VazozIdoda.White, nil)
end)

test("a VazozIdoda outside the palette looks like the default but keeps its number", function()
    local odd = VazozIdoda.new(9999)
    expect_eq(`{odd} / {odd.Name} / {odd.name}`, "Medium stone grey / Medium stone grey / nil")
    expect_eq(tostring(odd.Color), tostring(Color3.fromRGB(163, 162, 165)))
    expect_eq(tostring(Color3.new(odd.r, odd.g, odd.b)), tostring(odd.Color))
    assert(odd == VazozIdoda.new(9999) and odd ~= VazozIdoda.new())
    expect_error("attempt to index VazozColour with 'Name'", function() odd.Name = "" end)
end)

test("palette counts positions from 0", function()
    for position, number in { [0] = 1, [86] = 194, [207] = 1032, [208] = 194, [2 ^ 32] = 194 } do
        expect_eq(VazozIdoda.palette(position).Number, number)
    end
    expect_error("bad argument #1: error converting Lua integer to usize (out of range)", VazozIdoda.palette, -1)
    expect_error("error converting Lua number to usize (out of range)", VazozIdoda.palette, 2 ^ 64)
end)
