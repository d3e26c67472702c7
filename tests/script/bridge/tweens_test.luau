local TweenService = game:GetService("TweenService")
local frame, heard = Instance.new("Frame"), {}
local COMPLETED = Enum.TweenStatus.Completed

local function hear(status)
    table.insert(heard, status)
end

local function frames(count)
    for _ = 1, count do
        task.wait()
    end
end

test("a tween runs silently on the frame clock, from the value it finds, and cannot be cancelled", function()
    task.wait(5)
    frame.Rotation = 10
    frame.Changed:Connect(error)
    local tween = TweenService:Create(frame, TweenInfo.new(2), { Rotation = 30, Size = UDim2.new(1, 100, 0, -8) })
    tween:Play()
    tween:Pause()
    tween:Cancel()
    tween:Destroy()
    tween.Completed:Connect(hear)
    frames(60)
    expect_near(frame.Rotation, 20, 1e-3)
    expect_eq({ frame.Size.X.Offset, frame.Size.Y.Offset, heard }, { 50, -4, {} })
    expect_eq(tween.PlaybackState, Enum.PlaybackState.Begin)
    frames(61)
    expect_eq({ frame.Rotation, frame.Size, heard }, { 30, UDim2.new(1, 100, 0, -8), { COMPLETED } })
end)

test("Completed comes once for each Play that ran to its end with anything to animate", function()
    for _, row in
        {
            { 1, { Position = UDim2.new(1, 0, 1, 0) } },
            { 1, { Transparency = 1, ZIndex = 3, Volume = 1, [5] = 1 } },
            { 0, { transparency = 1, Size = 0.5, Rotation = UDim2.new(), Position = Vector3.new(1, 1, 1) } },
        }
    do
        table.clear(heard)
        local tween = TweenService:Create(frame, TweenInfo.new(0 / 0), row[2])
        tween.Completed.connect(hear)
        tween.Completed:Connect(hear):Disconnect()
        tween:Play()
        tween:Play()
        frames(2)
        expect_eq(#heard, row[1])
    end
    expect_eq({ frame.Transparency, frame.Volume, frame.Position }, { 1, nil, UDim2.new(1, 0, 1, 0) })
end)

test("Create refuses what is no instance, TweenInfo or table of names", function()
    local create, info = TweenService.Create, TweenInfo.new()
    expect_error("bad argument #2 to `Handle.__m_Create`", create, TweenService, nil, info, {})
    expect_error("userdata is not expected type", create, TweenService, frame, UDim2.new(), {})
    expect_error("bad argument #4", create, TweenService, frame, info)
    expect_error("error converting Lua boolean to String", create, TweenService, frame, info, { [true] = 1 })
    expect_error("bad argument `self` to `Tween.Play`", create(TweenService, frame, info, {}).Play, frame)
end)

test("a GUI tween eases out for a second unless told otherwise, and yields only to an override", function()
    local goal = UDim2.new(0, 100, 0, 0)
    assert(not frame:TweenSize(UDim.new(1, 0)))
    assert(frame:TweenPosition(goal, "In", "Linear", "9", nil, hear))
    assert(not frame:TweenSizeAndPosition(goal, goal, Enum.EasingDirection.In, 4, 1, 1))
    frames(30)
    expect_eq({ frame.Position.X.Offset, frame.Size.X.Offset }, { 75, 6 })
    assert(frame:TweenSizeAndPosition(goal, UDim2.new(), 0 / 0, 1e300, -1, true, hear))
    frames(60)
    expect_eq({ frame.Size, frame.Position, heard }, { goal, UDim2.new(), { COMPLETED, COMPLETED } })
end)

test("callbacks run in start order, and may fail, destroy and start tweens", function()
    local function finish(instance, callback)
        assert(instance:TweenSize(UDim2.new(), nil, nil, 0, false, callback))
    end
    finish(Instance.new("Frame"), error)
    finish(frame, function()
        frame:Destroy()
        finish(frame, hear)
        hear("first")
    end)
    finish(Instance.new("Frame"), function() hear("second") end)
    frames(1)
    expect_eq(heard, { "first", "second" })
    frames(1)
    expect_eq(heard[3], COMPLETED)
end)
