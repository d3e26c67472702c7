local function fields(value, ...)
    local texts = {}
    for index, name in { ... } do
        texts[index] = tostring(value[name])
    end
    return table.concat(texts, " ")
end

local function keypoints(sequence)
    local texts = {}
    for index, keypoint in sequence.Keypoints do
        texts[index] = fields(keypoint, "Time", "Value", "Envelope")
    end
    return table.concat(texts, " | ")
end

test("NumberRange keeps its bounds as given", function()
    expect_eq(fields(NumberRange.new(5, 1), "Min", "Max", "min"), "5 1 nil")
    expect_eq(tostring(NumberRange.new("0.1")), "0.1 0.1")
    expect_error("bad argument #1: error converting Lua nil to f32", NumberRange.new)
end)

test("a sequence from its ends replaces what is of the wrong kind", function()
    expect_eq(keypoints(NumberSequence.new()), "0 0 0 | 1 0 0")
    expect_eq(keypoints(NumberSequence.new(3, "7")), "0 3 0 | 1 3 0")
    expect_eq(keypoints(NumberSequence.new("2", 4)), "0 0 0 | 1 4 0")
    local red = Color3.new(1, 0, 0)
    expect_eq(keypoints(ColorSequence.new(red, 5)), "0 1, 0, 0 0 | 1 1, 0, 0 0")
    expect_eq(keypoints(ColorSequence.new(nil, red)), "0 0, 0, 0 0 | 1 1, 0, 0 0")
end)

test("a sequence from a list keeps its order and hands out copies", function()
    local sequence = NumberSequence.new({ NumberSequenceKeypoint.new(1, 2, 3), NumberSequenceKeypoint.new(0, 4) })
    table.clear(sequence.Keypoints)
    expect_eq(keypoints(sequence), "1 2 3 | 0 4 0")
    expect_eq(keypoints(ColorSequence.new({})), "")
    local long = table.create(20000, ColorSequenceKeypoint.new(0.5, Color3.new()))
    expect_eq(#ColorSequence.new(long).Keypoints, 20000)
    expect_error("userdata is not expected type", NumberSequence.new, long)
    table.insert(long, 1)
    expect_error("error converting Lua integer to ColorSequenceKeypoint", ColorSequence.new, long)
end)

test("PhysicalProperties falls back one number at a time", function()
    local function numbers(...)
        return fields(PhysicalProperties.new(...), "Density", "Friction", "Elasticity", "FrictionWeight", "ElasticityWeight")
    end
    expect_eq(numbers(Enum.Material.Wood), "0.699999988079071 0.30000001192092896 0.5 1 1")
    expect_eq(numbers(true, "-1e3", " 2", 4, 5, 6), "1 -1000 0.5 4 5")
end)

test("Faces and Axes go by the names of enum items", function()
    local faces = Faces.new(Enum.NormalId.Top, "Right", Enum.EasingStyle.Back, Enum.Axis.X)
    expect_eq(fields(faces, "Right", "Top", "Back", "Left", "Bottom", "Front"), "false true true false false false")
    expect_eq(fields(Axes.new(Enum.KeyCode.X, Enum.NormalId.Front), "X", "Y", "Z", "Top"), "true false true nil")
    expect_eq(fields(Axes.new(Enum.NormalId.Bottom), "X", "Y", "Z"), "false true false")
end)
