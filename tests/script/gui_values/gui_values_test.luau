local v = Vector2.new

test("Vector2 has its own few fields", function()
    local vector = v(3, "4")
    expect_eq(`{vector.x} {vector.Y} {vector.Magnitude} {vector.magnitude}`, "3 4 5 nil")
    expect_eq(tostring(vector.Unit), "0.6, 0.8")
    expect_eq(v(1e-9).Unit, v(0.1))
    expect_eq(v().Unit, v())
    expect_eq(v(1, 2):Lerp(v(3, 6), 2), v(5, 10))
end)

test("Vector2 scales by numbers, decimal text and vectors, from the right only", function()
    local vector = v(4, 6)
    expect_eq(vector + v(1, 2) - v(2, 1), v(3, 7))
    expect_eq(tostring(-v(0, 1)), "-0, -1")
    expect_eq(vector * "-.5", v(-2, -3))
    expect_eq(vector * v(2, 3), v(8, 18))
    expect_eq(vector / 0, v())
    expect_eq(vector / v(2, 0), v(2, 0))
    expect_error("bad argument `self` to `Vector2.__mul`", function() return 2 * vector end)
    for _, operand in { true, " 2", "0x10" } do
        local _, failure = pcall(function() return vector * operand end)
        assert(tostring(failure):match("^error converting Lua %a+ to Vector2"), failure)
    end
end)

test("an offset is rounded to 32 bits, truncated and saturated", function()
    for number, offset in { [-2.9] = -2, [16777217] = 16777216, [3e9] = 2147483647, [-math.huge] = -2147483648 } do
        expect_eq(UDim.new(0, number).Offset, offset)
        expect_eq(UDim2.new(0, 0, 0, number).Y.Offset, offset)
        expect_eq(UDim2.fromOffset(number).Width.Offset, offset)
    end
    expect_eq(tostring(UDim.new():Lerp(UDim.new(1, -10), 0.55)), "0.55, -5")
    expect_eq(tostring(UDim.new():lerp(UDim.new(1, 10), 0 / 0)), "NaN, 0")
end)

test("offsets wrap in sums, and only UDim2 subtracts", function()
    expect_eq(UDim.new(1, 2147483647) + UDim.new(0.5, 1), UDim.new(1.5, -2147483648))
    expect_eq(tostring(UDim2.new(1, 2, 3, -2 ^ 31) - UDim2.new(0.5, 1, 1, 1)), "0.5, 1, 2, 2147483647")
    expect_eq(UDim2.fromScale(1, 2) + UDim2.fromOffset(3, 4), UDim2.new(1, 3, 2, 4))
    expect_eq(UDim2.new():Lerp(UDim2.new(2, 4, 6, 8), 0.5), UDim2.new(1, 2, 3, 4))
    expect_error("attempt to perform arithmetic", function() return UDim.new() - UDim.new() end)
end)

test("UDim2.new takes two UDims or else numbers, and never fails", function()
    local pair = UDim2.new(UDim.new(1, 2), UDim.new(3, 4), 5, 6)
    expect_eq(`{pair.X} | {pair.Height.Scale} | {pair.x}`, "1, 2 | 3 | nil")
    expect_eq(tostring(UDim2.new(UDim.new(1, 2), 5, "1", {})), "0, 5, 0, 0")
end)

test("Rect.new reads its first two numbers by one rule and its last two by another", function()
    local rect = Rect.new(v(3, 4), v(1, 9), 8, 9)
    expect_eq(`{rect.Min} | {rect.Max} | {rect.Width} | {rect.Height}`, "3, 4 | 1, 9 | -2 | 5")
    expect_eq(Rect.new(v(1, 2), 3, 4, 5), Rect.new(0, 3, 4, 5))
    expect_eq(Rect.new("1.5", " 5", " 5"), Rect.new(1.5, 0, 5, 0))
    expect_error("bad argument #3: error converting Lua table to f32", Rect.new, v(), v(), {})
end)

test("TweenInfo has four fields and refuses every other key", function()
    local function settings(info)
        return `{info.Time} {info.RepeatCount} {info.Reverses} {info.DelayTime}`
    end
    expect_eq(settings(TweenInfo.new()), "1 0 false 0")
    expect_eq(settings(TweenInfo.new(-2, "Quad", {}, 2.7, 0, "3")), "-2 2 true 3")
    expect_error("bad argument #4: error converting Lua number to i32 (out of range)", TweenInfo.new, 1, 0, 0, 3e9)
    for _, key in { "EasingStyle", "%s{}", 1, true } do
        expect_error(`attempt to get an unknown field '{key}'`, function() return TweenInfo.new()[key] end)
    end
end)
