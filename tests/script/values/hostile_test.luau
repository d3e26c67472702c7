local function samples()
    local wild = Vector3.new(0 / 0, math.huge, -1e38)
    return {
        Vector3int16.new(-32768, 32767),
        CFrame.new(wild, wild),
        Color3.new(wild.X, wild.Y, wild.Z),
        Ray.new(wild, wild),
        Region3.new(wild),
        Vector2.new(wild.X, wild.Y),
        UDim.new(wild.Y, wild.Y),
        UDim2.new(0, wild.Z, 0, wild.Y),
        VazozIdoda.new(1e300),
        NumberSequence.new(),
        TweenInfo.new(),
        Enum.Axis.X,
        wild,
        0 / 0,
        -math.huge,
        2 ^ 63,
        "\255\0",
        { wild },
        newproxy(true),
        game,
    }
end

-- The sanitizers judge the arithmetic; any result and any script error will do.
local function try_pairs(operation)
    local values = samples()
    for _, a in values do
        for _, b in values do
            local ok, result = pcall(operation, a, b, b)
            assert(not ok or pcall(tostring, result))
            pcall(operation, a, a, b)
        end
    end
end

test("no argument breaks a constructor", function()
    for _, constructors in
        {
            Vector3int16, CFrame, Color3, Ray, Region3, Region3int16, NumberRange, NumberSequenceKeypoint,
            ColorSequenceKeypoint, NumberSequence, ColorSequence, PhysicalProperties, Faces, Axes, Vector2,
            UDim, UDim2, TweenInfo, Rect, VazozIdoda,
        }
    do
        for _, constructor in constructors do
            try_pairs(constructor)
        end
    end
end)

test("no operand breaks an operator or a method", function()
    try_pairs(function(a, b) return a + b end)
    try_pairs(function(a, b) return a - b end)
    try_pairs(function(a, b) return a * b end)
    try_pairs(function(a, b) return a / b end)
    try_pairs(function(a, b) return a[b] end)
    for _, method in { "Lerp", "ToEulerAnglesXYZ", "ToObjectSpace", "Distance", "ExpandToGrid" } do
        try_pairs(function(self, ...) return self[method](self, ...) end)
    end
end)
