local V, NAN = Vector3.new, 0 / 0

local function box(frame, size, parent)
    local part = Instance.new("Part", parent)
    part.CFrame, part.Size = frame, size or V(2, 2, 2)
    return part
end

local function cast(origin, direction, ignored)
    return { workspace:FindPartOnRay(Ray.new(origin, direction), ignored) }
end

local function first_ahead(ignored)
    return cast(Vector3.zero, V(0, 0, 100), ignored)[1]
end

test("a ray meets a box within its reach, from inside too", function()
    local part = box(CFrame.new(0, 0, 20))
    expect_eq(cast(Vector3.zero, V(0, 0, 19)), { part, V(0, 0, 19), V(0, 0, -1) })
    expect_eq(cast(V(1, 1, 30), V(0, 0, -100)), { part, V(1, 1, 21), V(0, 0, 1) })
    expect_eq(cast(V(1, 0, 3), V(0, 0, 10)), { nil, V(1, 0, 13), Vector3.zero })
    expect_eq(cast(V(0, 0, 22), V(0, 0, 1))[1], nil)
    expect_eq(cast(V(0.5, 0, 20), V(1, 0, 0)), { part, V(0.5, 0, 20), V(-1, 0, 0) })
    expect_eq(cast(V(1, 1, 21), Vector3.zero), { part, V(1, 1, 21), V(1, 0, 0) })

    part.CFrame, part.Size = CFrame.new(0, 0, 20) * CFrame.Angles(0, math.pi / 2, 0), V(-10, 2, 1)
    local hit = cast(V(-5, 0, 24), V(10, 0, 0))
    expect_near(hit[2], V(-0.5, 0, 24))
    expect_near(hit[3], V(-1, 0, 0))
    -- A frame that shrinks lengths stretches its box.
    part.CFrame, part.Size = CFrame.new(0, 0, 20, 0.125, 0, 0, 0, 1, 0, 0, 0, 1), V(2, 2, 2)
    expect_eq(cast(V(7, 0, 0), V(0, 0, 100))[1], part)
end)

test("each cast sees the writes before it, and the oldest part wins a tie", function()
    local spare, old, young = box(CFrame.new(50, 0, 0)), box(CFrame.new(0, 0, 20)), box(CFrame.new(0, 0, 20))
    expect_eq(first_ahead(), old)
    spare:Destroy()
    expect_eq(first_ahead(), old)
    old.CanCollide = false
    expect_eq(first_ahead(), young)
    old.CanCollide, young.size = true, V(4, 4, 4)
    expect_eq(first_ahead(), young)
    young:Destroy()
    local copy = old:Clone()
    old.CFrame = CFrame.new(0, 0, 30)
    expect_eq(first_ahead(), copy)
    -- More writes than the tree remembers.
    copy:Destroy()
    for count = 1, 70_000 do
        workspace.Count = count
    end
    expect_eq(first_ahead(), old)
end)

test("only a table ignores, and it ignores whole branches", function()
    local model, folder = Instance.new("Model"), Instance.new("Folder")
    local near, far = box(CFrame.new(0, 0, 10), nil, Instance.new("Folder", model)), box(CFrame.new(0, 0, 20))
    folder.CFrame, folder.Size = CFrame.new(0, 0, 5), Vector3.new(1, 1, 1)
    expect_eq({ first_ahead(model), first_ahead({ "Model", { model } }), first_ahead({ any = model }) }, { near, near, far })
    expect_eq(workspace:FindPartOnRayWithIgnoreList(Ray.new(Vector3.zero, V(0, 0, 100)), { near, far }), nil)
    expect_eq(select("#", model:FindPartOnRay(Ray.new(Vector3.zero, Vector3.new(1, 1, 1)))), 0)
    expect_error("bad argument #2", workspace.FindPartOnRay, workspace, Vector3.zero)
    local seen = harness.read_only(workspace):FindPartOnRay(Ray.new(Vector3.zero, V(0, 0, 100)))
    expect_error("this tree is read only", seen.Destroy, seen)
end)

test("a ray that meets nothing ends at its origin plus its direction", function()
    local ends = {
        { V(1, 2, 3), V(0, 0, -math.huge), V(1, 2, -math.huge) },
        { V(1, 2, 3), V(3e38, 3e38, 0), V(3e38, 3e38, 3) },
        { V(1, 2, 3), V(0, 0, 1e-5), V(1, 2, 3.0001) },
        { V(1, 2, 3), Vector3.zero, V(1, 2, 3) },
    }
    for _, case in ends do
        local origin, direction, point = unpack(case)
        expect_eq(cast(origin, direction), { nil, point, Vector3.zero })
    end
    local point = cast(V(1, 2, 3), V(NAN, 1, 0))[2]
    expect_eq({ point.X ~= point.X, point.Y, point.Z }, { true, 3, 3 })
end)

test("a ray of any length meets what is in its way", function()
    local wall, INF = box(CFrame.new(0, 0, -20), V(100, 100, 2)), math.huge
    local ahead, slant, back = V(1, 2, -19), V(23, 2, -19), V(0, 0, 1)
    local cases = {
        { V(0, 0, -1e6), wall, ahead, back },
        { V(0, 0, -1e20), wall, ahead, back },
        { V(0, 0, -1e30), wall, ahead, back },
        { V(0, 0, -INF), wall, ahead, back },
        { V(1e-30, 0, -INF), wall, ahead, back },
        { V(1e-30, 1e-30, -1e20), wall, ahead, back },
        { V(1e20, 0, -1e20), wall, slant, back },
        { V(INF, 0, -INF), wall, slant, back },
        { V(-INF, INF, -INF), wall, V(-21, 24, -19), back },
        { V(0, 0, 1e20), nil, V(1, 2, 1e20), Vector3.zero },
        { V(INF, 0, INF), nil, V(INF, 2, INF), Vector3.zero },
        { V(0, 0, -1e-6), nil, V(1, 2, 2.9999), Vector3.zero },
        { V(0, 0, -1e-9), nil, V(1, 2, 3), Vector3.zero },
    }
    for _, case in cases do
        local direction, part, point, normal = unpack(case, 1, 4)
        local hit = cast(V(1, 2, 3), direction)
        local along = tostring(direction)
        expect_eq({ [along] = { hit[1], hit[3] } }, { [along] = { part, normal } })
        if hit[2] ~= point then
            expect_near(hit[2], point, 1e-4)
        end
    end
    -- However long, a ray ends where its direction does: what lies beyond is out of its reach.
    wall:Destroy()
    local far = box(CFrame.new(0, 0, -2 ^ 100), V(100, 100, 2 ^ 99))
    expect_eq(cast(V(1, 2, 3), V(0, 0, -2 ^ 70)), { nil, V(1, 2, -2 ^ 70), Vector3.zero })
    expect_eq(cast(V(1, 2, 3), V(0, 0, -2 ^ 120)), { far, V(1, 2, -3 * 2 ^ 98), V(0, 0, 1) })
end)

test("broken boxes stop no ray, and broken rays meet no box", function()
    box(CFrame.new(NAN, 0, 0))
    box(CFrame.new(math.huge, 0, 0))
    box(CFrame.Angles(NAN, 0, 0))
    box(CFrame.new(V(9, 9, 9), V(9, 9, 9)))
    box(CFrame.new(), V(1, NAN, 1))
    expect_eq(first_ahead(), nil)
    box(CFrame.new(), V(math.huge, 2, 2))
    assert(first_ahead())
    for _, hit in { cast(V(NAN, 0, 0), V(0, 0, 1)), cast(Vector3.zero, V(NAN, 0, 0)), cast(Vector3.zero, V(NAN, 0, -math.huge)) } do
        expect_eq({ hit[1], hit[3] }, { nil, Vector3.zero })
    end
end)

test("a screen point becomes a ray from the camera", function()
    local camera = Instance.new("Camera")
    expect_eq({ camera:ScreenPointToRay(0, 0), camera:GetRenderCFrame() }, {})
    camera.CFrame, camera.FieldOfView = CFrame.new(1, 2, 3) * CFrame.Angles(0, math.pi / 2, 0), 90
    expect_eq({ camera:GetRenderCFrame():components() }, { camera.CFrame:components() })
    local ray = camera:ViewportPointToRay(640, 360, 5)
    expect_eq(ray.Origin, V(1, 2, 3))
    expect_near(ray.Direction, V(-5, 0, 0))
    expect_near(camera:ScreenPointToRay(1000, 0).Direction, V(-1, 1, -1).Unit)
    camera.FieldOfView = 1
    expect_near(camera:ScreenPointToRay(640, 720).Direction, V(-math.cos(math.rad(35)), -math.sin(math.rad(35)), 0))
    expect_error("bad argument #4", camera.ScreenPointToRay, camera, 0, 0, {})
    -- Far off the screen the way there is too long to measure, but it is still a way.
    camera.CFrame, camera.FieldOfView = CFrame.new(1, 2, 3), 70
    for _, case in { { 1e30, 360, V(10, 0, 0) }, { -1e30, 360, V(-10, 0, 0) }, { 640, -1e30, V(0, 10, 0) } } do
        local x, y, direction = unpack(case)
        local ray = camera:ScreenPointToRay(x, y, 10)
        expect_eq(ray.Origin, V(1, 2, 3))
        expect_near(ray.Direction, direction)
    end
    expect_eq({ settings().Rendering:GetMaxQualityLevel(), camera:GetMaxQualityLevel(), camera:GetResolutionScale() }, { 22, 0, 1 })
end)
