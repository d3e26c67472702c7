-- Sounds the local character's footsteps, its jumps and its landings.

-- Studs from one footfall to the next: the walk was drawn for 16 studs a second, two steps in 0.62 seconds.
local STRIDE = 4.96
-- Below this speed, in studs a second, the feet are still.
local LEAST_SPEED = 0.5

local character = script.Parent
local player = game:GetService("Players").LocalPlayer
if not player or player.Character ~= character then
    return
end

local humanoid = character:FindFirstChildOfClass("Humanoid")
local feet = character:FindFirstChild("HumanoidRootPart") or character:FindFirstChild("Torso")
if not humanoid or not feet then
    return
end

local function sound(name, file, volume)
    local made = Instance.new("Sound")
    made.Name = name
    made.SoundId = `zavaveza://sounds/{file}`
    made.Volume = volume
    made.Parent = feet
    return made
end

local footstep = sound("Footstep", "step.wav", 0.7)
local jumping = sound("Jumping", "jump.wav", 0.6)
local landing = sound("Landing", "landing.wav", 0.8)

-- How far the feet have carried the character since the last footfall, as of `measured`.
local travelled = 0
local measured = tick()
local leftFoot = true

-- The first step after standing still comes after half a stride, and the two feet sound a little apart.
local function onRunning(speed)
    local now = tick()
    travelled += speed * (now - measured)
    measured = now
    if speed < LEAST_SPEED then
        travelled = STRIDE / 2
    elseif travelled >= STRIDE then
        travelled = math.min(travelled - STRIDE, STRIDE / 2)
        footstep.Pitch = if leftFoot then 1 else 0.92
        leftFoot = not leftFoot
        footstep:Play()
    end
end

-- In the air the feet carry nothing, and a landing is a footfall of its own.
local function onStateChanged(_, entered)
    measured = tick()
    if entered == Enum.HumanoidStateType.Jumping then
        jumping:Play()
    elseif entered == Enum.HumanoidStateType.Landed then
        travelled = 0
        landing:Play()
    end
end

humanoid.Running:Connect(onRunning)
humanoid.StateChanged:Connect(onStateChanged)
