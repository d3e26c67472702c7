-- Plays the one animation that suits what the local character is doing.

local WALK_PACE = 16 -- The speed, in studs a second, for which the walk was drawn.

local character = script.Parent
local player = game:GetService("Players").LocalPlayer
if not player or player.Character ~= character then
    return
end

local humanoid = character:FindFirstChildOfClass("Humanoid")

local function load(name, id)
    local animation = Instance.new("Animation", script)
    animation.Name = name
    animation.AnimationId = `dozividuru://{id}`
    return humanoid:LoadAnimation(animation)
end

local idle, walk, jump = load("Idle", 1), load("Walk", 2), load("Jump", 3)
local playing
local speed = 0

local function wanted()
    local state = humanoid:GetState().Name
    if state == "Dead" then
        return nil
    elseif state == "Jumping" or state == "Freefall" then
        return jump
    end
    return if speed > 0.5 and state ~= "Seated" then walk else idle
end

-- Tracks do not blend, and the server hears of every start and stop: switch only on a change.
local function update()
    local track = wanted()
    if track ~= playing then
        if playing then
            playing:Stop()
        end
        if track then
            track:Play()
        end
        playing = track
    end
end

local function onMoving(newSpeed)
    speed = newSpeed
    walk:AdjustSpeed(speed / WALK_PACE)
    update()
end

humanoid.Running:Connect(onMoving)
humanoid.Climbing:Connect(onMoving)
humanoid.StateChanged:Connect(update)
humanoid.Died:Connect(update)
update()
