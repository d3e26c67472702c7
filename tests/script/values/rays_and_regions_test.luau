local v, whole = Vector3.new, Vector3int16.new

test("Vector3int16 truncates its arguments and wraps its sums", function()
    local vector = whole(1.9, -1.9, "3")
    expect_eq(`{vector.X} {vector.y} {vector.Z} {vector.Magnitude}`, "1 -1 3 nil")
    expect_eq(tostring(whole(32767, 1, 2) + whole(1, 1)), "-32768, 2, 2")
    expect_eq(whole(-32768, 1, 2) - whole(1, 3, 1), whole(32767, -2, 1))
    expect_error("bad argument #1: error converting Lua integer to i16 (out of range)", whole, 32768)
    expect_error("bad argument #2 to `Vector3int16.__add`", function() return vector + v() end)
end)

test("a ray starts at its origin and has no end", function()
    local ray = Ray.new(v(1, 0, 0), v(0, 0, 5))
    expect_eq(tostring(ray.Unit), "1, 0, 0; 0, 0, 1")
    expect_eq(Ray.new(ray.origin, ray.Direction), ray)
    expect_eq(ray:ClosestPoint(v(4, 4, 100)), v(1, 0, 100))
    expect_eq(ray:Distance(v(4, 4, 100)), 5)
    expect_eq(ray:ClosestPoint(v(3, 4, -7)), ray.Origin)
    expect_eq(ray:ClosestPoint(v(0 / 0)), ray.Origin)
    expect_eq(Ray.new(nil, v(5e-9)).unit, Ray.new())
end)

test("a ray too long to measure, or infinite, keeps its way", function()
    local INF = math.huge
    local units = {
        { v(0, 0, -1e20), v(0, 0, -1) },
        { v(0, -1e30, 0), v(0, -1, 0) },
        { v(3e20, 4e20, 0), v(0.6, 0.8, 0) },
        { v(-3.4e38, 1, 0), v(-1, 0, 0) },
        { v(0, 0, -INF), v(0, 0, -1) },
        { v(INF, 1e30, -INF), v(1, 0, -1) / math.sqrt(2) },
    }
    for _, case in units do
        local direction, unit = unpack(case)
        expect_near(Ray.new(v(1, 2, 3), direction).Unit.Direction, unit)
    end
    for _, direction in { v(0, 0, -1e30), v(0, 0, -INF) } do
        local ray = Ray.new(v(1, 0, 0), direction)
        expect_eq({ ray:ClosestPoint(v(4, 4, -100)), ray:Distance(v(4, 4, -100)) }, { v(1, 0, -100), 5 })
    end
end)

test("the functions of rays and regions count their receiver as argument 1", function()
    local ray, region = Ray.new(), Region3.new()
    expect_error("bad argument #1: error converting Lua integer to Ray", ray.Distance, 5, v())
    expect_error("bad argument #2: error converting Lua nil to Vector3", ray.ClosestPoint, ray)
    expect_error("bad argument #2: error converting Lua table to f32", region.ExpandToGrid, region, {})
    expect_error("bad argument #1: userdata is not expected type", Region3int16.new, v())
end)

test("a region keeps its corners unsorted", function()
    local region = Region3.new(v(5, 5, 6), v(1, 1, 1))
    expect_eq(tostring(region), "3, 3, 3.5; -4, -4, -5")
    expect_eq(`{region.CFrame}; {region.Size}`, tostring(region))
    local cells = Region3int16.new(whole(-1, 2, 3))
    expect_eq(tostring(cells), "-1, 2, 3; 0, 0, 0")
    expect_eq(Region3int16.new(cells.Min, cells.Max), cells)
end)

test("ExpandToGrid rounds outward", function()
    local region = Region3.new(v(-1, 1, 4.5), v(5, 8, 5))
    expect_eq(region:ExpandToGrid(), Region3.new(v(-4, 0, 4), v(8, 8, 8)))
    expect_eq(region:ExpandToGrid(-2.5), Region3.new(v(-2.5, 0, 2.5), v(5, 10, 5)))
    expect_eq(region:ExpandToGrid(1e-7), Region3.new(v(-1, 1, 4), v(5, 8, 5)))
end)
