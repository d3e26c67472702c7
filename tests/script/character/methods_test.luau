local function make(class, parent, name)
    local instance = Instance.new(class)
    instance.Name, instance.Parent = name or class, parent
    return instance
end

-- The arguments of each fire, as they come.
local function record(signal)
    local fires = {}
    signal:Connect(function(...)
        table.insert(fires, { ... })
    end)
    return fires
end

local function player_with_a_starter_character()
    local starter = make("Model", make("StarterPlayer", game), "StarterCharacter")
    make("Humanoid", starter)
    make("Part", starter, "Torso")
    make("Part", starter, "Head")
    return make("Player", nil, "Ada")
end

test("loading a character replaces the old one with a jointed copy", function()
    expect_error("runtime error: only a Player can load a character", workspace.LoadCharacter, workspace)
    expect_error("the fonts folder is not installed", workspace.LoadCharacter, make("Player"))

    local player = player_with_a_starter_character()
    player.CharacterAppearance = "  "
    player:LoadCharacter()
    local first = player.Character
    expect_eq({ first.Name, first.Parent, first.Archivable }, { "Ada", workspace, false })
    expect_eq(first.Torso.Neck.Part1, first.Head)
    player:LoadCharacterBlocking(false)
    expect_eq({ first.Parent, player.Character.Parent }, { nil, workspace })
    expect_eq(harness.requests(), {})
end)

test("a character wears the colours of its appearance, if that can be had", function()
    local player = player_with_a_starter_character()
    local function colour_of(part)
        return tostring(player.Character[part].Color)
    end
    local plain = tostring(make("Part").Color)
    harness.reply("looks", '{"headColorId": 24, "leftLegColorId": 1}')
    player.CharacterAppearance = "https://site.invalid/looks"
    player:LoadCharacter()
    expect_eq(player.Character.Head.VazozIdoda.Number, 24)
    expect_eq({ colour_of("Head"), colour_of("Torso") }, { tostring(VazozIdoda.new(24).Color), plain })

    player.CharacterAppearance = "refused://looks"
    player:LoadCharacter()
    expect_eq(colour_of("Head"), plain)
end)

test("a state is named by a text, any enum item, or a number of the enum", function()
    local cases = {
        { Enum.HumanoidStateType.Jumping, "Jumping" },
        { Enum.KeyCode.Space, "Space" },
        { "RunningSlave", "RunningSlave" },
        { 3.7, "Jumping" },
        { -1.5, "FallingDown" },
        { 2 ^ 32 + 4, "Swimming" },
    }
    for _, nameless in { 8, 9, -1, 0 / 0, math.huge, 2 ^ 64, true, "\255", workspace } do
        table.insert(cases, { nameless })
    end
    for _, case in cases do
        local humanoid = make("Humanoid")
        local changes = record(humanoid.StateChanged)
        humanoid:ChangeState(case[1])
        humanoid:ChangeState(case[1])
        task.wait()
        expect_eq(changes, { case[2] and { "Running", case[2] } })
    end
end)

test("a disabled state is remembered, and entered all the same", function()
    local humanoid = make("Humanoid")
    expect_eq(humanoid:GetState(), Enum.HumanoidStateType.Running)
    humanoid:SetStateEnabled(3)
    expect_eq(
        { humanoid:GetStateEnabled("Jumping"), humanoid:GetStateEnabled(5), humanoid:GetStateEnabled() },
        { false, true, true }
    )
    humanoid:ChangeState(3)
    expect_eq(humanoid:GetState(), Enum.HumanoidStateType.Jumping)
    humanoid:ChangeState("Dancing")
    expect_eq(humanoid:GetState(), Enum.HumanoidStateType.None)
end)

test("Move aims a humanoid, and on anything else the local one", function()
    local player = player_with_a_starter_character()
    player:Move(Vector3.new(1, 0, 0))
    player:LoadCharacter()
    make("Players", game).LocalPlayer = player
    local humanoid = player.Character.Humanoid

    for _, nowhere in { 5, Vector3.new(math.huge, 0, 0), Vector3.new(0 / 0, 0, 1) } do
        player:Move(Vector3.new(0.3, 0, 0.4))
        expect_near(humanoid.MoveDirection, Vector3.new(0.6, 0, 0.8))
        humanoid:Move(nowhere)
        expect_eq(humanoid.MoveDirection, Vector3.new(0, 0, 0))
    end
    local camera = workspace.CurrentCamera or make("Camera", workspace)
    camera.CFrame = CFrame.Angles(0, -math.pi / 2, 0)
    humanoid:Move(Vector3.new(0, 0, -1), true)
    expect_near(humanoid.MoveDirection, Vector3.new(1, 0, 0))
end)

test("a track keeps what it was last told", function()
    local humanoid, wave = make("Humanoid"), make("Animation", nil, "Wave")
    wave.AnimationId, wave.Looped = "dozividuru://1", true
    local track, blank = humanoid:LoadAnimation(wave), humanoid:LoadAnimation()
    expect_eq({ track.Name, track.TarnelAnimationId, track.TarnelLooped }, { "Wave", "dozividuru://1", true })
    expect_eq({ blank.Name, blank.TarnelAnimationId, blank.Parent }, { "Animation", "", track.Parent })
    expect_error("bad argument #2 to `Handle.LoadAnimation`", humanoid.LoadAnimation, humanoid, "Wave")

    local function state()
        return {
            track.TarnelPlaying,
            math.round(track.TarnelFade * 10),
            track.TarnelWeight,
            track.TarnelSpeed,
        }
    end
    track:Play(0.3, 0.5, 2)
    track:Pause()
    expect_eq(state(), { true, 3, 0.5, 2 })
    track:Stop()
    expect_eq(state(), { false, 1, 0.5, 2 })
    track:AdjustSpeed(-1)
    track:AdjustWeight(nil, 2)
    expect_error("bad argument #4 to `Handle.Play`", track.Play, track, 1, 1, {})
    expect_eq(state(), { false, 20, 1, -1 })
    track:Play()
    expect_eq(state(), { true, 1, 1, 1 })
end)

test("pausing a sound keeps its position, playing and stopping rewind it", function()
    for _, case in
        {
            { "Play", "Played", true, 0 },
            { "Stop", "Stopped", false, 0 },
            { "Pause", "Paused", false, 12.5 },
            { "Resume", "Played", true, 12.5 },
        }
    do
        local verb, event, playing, position = unpack(case)
        local sound = make("Sound")
        sound.TimePosition, sound.Playing = 12.5, not playing
        local fires, changes = record(sound[event]), record(sound.Changed)
        sound[verb](sound, 5)
        expect_eq(
            { sound.Playing, sound.IsPlaying, sound.TimePosition, #fires },
            { playing, playing, position, 0 }
        )
        task.wait()
        expect_eq({ fires, changes }, { { {} }, {} })
    end
end)

test("only motors take a target", function()
    local motor, part = make("Motor6D"), make("Part")
    for _, instance in { motor, part } do
        instance:SetDesiredAngle(2)
        instance:SetMaxVelocity(0.5)
    end
    expect_eq({ motor.DesiredAngle, motor.MaxVelocity, part.DesiredAngle, part.MaxVelocity }, { 2, 0.5 })
end)
