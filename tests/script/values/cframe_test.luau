local v = Vector3.new
local quarter = math.pi / 2

local function close(actual, expected)
    expect_eq(#actual, #expected)
    for index, number in expected do
        assert(math.abs(actual[index] - number) < 1e-5, `entry {index} is {actual[index]}, not {number}`)
    end
end

local function holds(frame, expected)
    close({ frame:components() }, expected)
end

local function points(vector, x, y, z)
    close({ vector.X, vector.Y, vector.Z }, { x, y, z })
end

local identity = { 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1 }

test("new chooses by the number of arguments and reads what is no number as 0", function()
    holds(CFrame.new(), identity)
    holds(CFrame.new(CFrame.new(1, 2, 3)), identity)
    holds(CFrame.new(v(1, 2, 3)), { 1, 2, 3, 1, 0, 0, 0, 1, 0, 0, 0, 1 })
    holds(CFrame.new(1, "2", 3), { 1, 0, 3, 1, 0, 0, 0, 1, 0, 0, 0, 1 })
    holds(CFrame.new(1, 2, 3, 2, 2, 2, 2), { 1, 2, 3, 0, 0, 1, 1, 0, 0, 0, 1, 0 })
    holds(CFrame.new(0, 0, 0, 2 ^ -23, 0, 0, 0), identity)
    holds(CFrame.new(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11), { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 })
    expect_error("Invalid number of arguments: 4", CFrame.new, 1, 2, 3, nil)
end)

test("looks at a target", function()
    holds(CFrame.new(v(1, 2, 3), v(4, 2, 3)), { 1, 2, 3, 0, 0, -1, 0, 1, 0, 1, 0, 0 })
    local upward = CFrame.new(v(), v(0, 10, 0))
    points(upward.LookVector, 0, 1, 0)
    points(upward.rightVector, 0, 0, -1)
    points(upward.UpVector, 1, 0, 0)
    holds(CFrame.new(v(1, 2, 3), v(1, 2, 3)), { 1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0 })
end)

test("Euler angles compose the turns about each axis in the order of their name", function()
    holds(CFrame.fromAxisAngle(v(0, 2, 0), quarter), { 0, 0, 0, 0, 0, 1, 0, 1, 0, -1, 0, 0 })
    local x = CFrame.fromAxisAngle(v(1, 0, 0), 0.3)
    local y = CFrame.fromAxisAngle(v(0, 1, 0), -1.2)
    local z = CFrame.fromAxisAngle(v(0, 0, 1), 2)
    holds(CFrame.Angles(0.3, -1.2, 2), { (x * y * z):components() })
    holds(CFrame.fromOrientation(0.3, -1.2, 2), { (y * x * z):components() })
    holds(CFrame.fromAxisAngle(v(1, 2, 2), quarter), { CFrame.new(0, 0, 0, 1, 2, 2, 3):components() })
    expect_eq(CFrame.Angles, CFrame.fromEulerAnglesXYZ)
    expect_eq(CFrame.fromOrientation, CFrame.fromEulerAnglesYXZ)
    expect_error("bad argument #3: error converting Lua nil to f32", CFrame.Angles, 1, 2)
end)

test("gives its angles back, with Z at 0 where two axes coincide", function()
    close({ CFrame.Angles(0.3, -1.2, 2):toEulerAnglesXYZ() }, { 0.3, -1.2, 2 })
    for r02, expected in { [1] = { quarter, quarter, 0 }, [-1] = { -quarter, -quarter, 0 } } do
        close({ CFrame.new(0, 0, 0, 0, 0, r02, 1, 0, 0, 0, 1, 0):ToEulerAnglesXYZ() }, expected)
    end
    close({ CFrame.new(0, 0, 0, 0, 0, 0 / 0, 0, 1, 0, 0, 0, 0):ToEulerAnglesXYZ() }, { 0, quarter, 0 })
end)

test("fromMatrix normalises only a third column of its own making", function()
    local x, y = v(2, 0, 0), v(0, 3, 0)
    holds(CFrame.fromMatrix(v(1, 2, 3), x, y), { 1, 2, 3, 2, 0, 0, 0, 3, 0, 0, 0, 1 })
    holds(CFrame.fromMatrix(v(), x, y, v(4, 5, 6)), { 0, 0, 0, 2, 0, 4, 0, 3, 5, 0, 0, 6 })
    expect_error("bad argument #4: error converting Lua integer to Vector3", CFrame.fromMatrix, v(), x, y, 5)
end)

test("moves points, vectors and frames between spaces, under both spellings", function()
    local frame = CFrame.Angles(0, quarter, 0) + v(1, 2, 3)
    local function each(name, argument, check, ...)
        check(frame[name](frame, argument), ...)
        check(frame[name:sub(1, 1):upper() .. name:sub(2)](frame, argument), ...)
    end
    each("pointToWorldSpace", v(1, 0, 0), points, 1, 2, 2)
    each("pointToObjectSpace", v(1, 2, 2), points, 1, 0, 0)
    each("vectorToWorldSpace", v(1, 0, 0), points, 0, 0, -1)
    each("vectorToObjectSpace", v(1, 0, 0), points, 0, 0, 1)
    each("toWorldSpace", CFrame.new(1, 0, 0), holds, { 1, 2, 2, 0, 0, 1, 0, 1, 0, -1, 0, 0 })
    each("toObjectSpace", frame, holds, identity)
    each("inverse", nil, holds, { 3, -2, -1, 0, 0, -1, 0, 1, 0, 1, 0, 0 })
    points(frame * v(1, 0, 0), 1, 2, 2)
    points((frame - v(1, 1, 1)):GetPosition(), 0, 1, 2)
end)

test("Lerp clamps and blends the entries", function()
    local from, to = CFrame.new(), CFrame.Angles(0, math.pi, 0) + v(4, 0, 0)
    holds(from:Lerp(to, 0.5), { 2, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0 })
    holds(from:lerp(to, -1), identity)
    expect_eq(from:Lerp(to, 2).X, 4)
    expect_eq(tostring(from:Lerp(to, 0 / 0)), "NaN, NaN, NaN")
end)

test("shows its position, compares by identity and refuses other operands", function()
    local frame = CFrame.new(1, 0.5, -2)
    expect_eq(tostring(frame), "1, 0.5, -2")
    expect_eq(frame.p, v(frame.x, frame.Y, frame.z))
    expect_eq(frame.P, nil)
    expect_eq(tostring(frame.LookVector), "-0, -0, -1")
    assert(CFrame.new() ~= CFrame.new())
    expect_eq(v(1, 2, 3) * frame, v(1, 2, 3))
    expect_error("a CFrame multiplies by a CFrame or a Vector3", function() return frame * 2 end)
    expect_error("bad argument `self` to `CFrame.__mul`", function() return 2 * frame end)
    expect_error("bad argument #2 to `CFrame.__add`: userdata is not expected type", function() return frame + frame end)
end)
