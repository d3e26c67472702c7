-- The camera by touch: drag to turn, pinch to zoom. The first script that moves the camera switches the
-- engine's own off for good, so this one waits for a drag, and from then on serves the mouse as well.

local Players = game:GetService("Players")
local UserInputService = game:GetService("UserInputService")

local Fingers = require(game:GetService("CoreGui").ZiduvoGui.Modules.Fingers)

local TOUCH_TURN = math.rad(0.35) -- For each GUI unit dragged.
local MOUSE_TURN = math.rad(0.12)
local TAP_SLOP = 6
local STEEPEST = math.rad(85)
local NEAREST, FARTHEST = 0.5, 400
local WALL_GAP = 0.5
local EYE_HEIGHT = Vector3.new(0, 1.5, 0)

local camera = workspace.CurrentCamera
local yaw, pitch, distance = 0, 0, 12.5
local inCharge = false

local function turn(delta, rate)
    yaw += delta.X * rate
    pitch = math.clamp(pitch - delta.Y * rate, -STEEPEST, STEEPEST)
end

local function zoom(factor)
    distance = math.clamp(distance * factor, NEAREST, FARTHEST)
end

-- How far back the camera can go before it meets a wall. Bodies, and parts outside the world, are none.
local function room(focus, back, character)
    local ignored = { character }
    for _ = 1, 4 do
        local part, point = workspace:FindPartOnRayWithIgnoreList(Ray.new(focus, back * distance), ignored)
        if not part then
            break
        end
        local isBody = part.Parent and part.Parent:FindFirstChildOfClass("Humanoid")
        if not isBody and part:IsDescendantOf(workspace) then
            return math.max((point - focus).Magnitude - WALL_GAP, NEAREST)
        end
        table.insert(ignored, if isBody then part.Parent else part)
    end
    return distance
end

local function follow()
    local character = Players.LocalPlayer and Players.LocalPlayer.Character
    local root = character
        and (character:FindFirstChild("HumanoidRootPart") or character:FindFirstChild("Torso"))
    if not root or camera.CameraType == Enum.CameraType.Scriptable then
        return
    end
    local focus = root.CFrame.Position + EYE_HEIGHT
    local look =
        Vector3.new(math.cos(yaw) * math.cos(pitch), math.sin(pitch), math.sin(yaw) * math.cos(pitch))
    camera.CFrame = CFrame.new(focus - look * room(focus, -look, character), focus)
    camera.Focus = CFrame.new(focus)
end

local function serveTheMouse()
    local turning = false
    local function onButton(input)
        if input.UserInputType == Enum.UserInputType.MouseButton2 then
            turning = input.UserInputState == Enum.UserInputState.Begin
        end
    end
    UserInputService.InputBegan:Connect(onButton)
    UserInputService.InputEnded:Connect(onButton)
    UserInputService.InputChanged:Connect(function(input)
        if input.UserInputType == Enum.UserInputType.MouseWheel then
            zoom(0.8 ^ input.Position.Z)
        elseif input.UserInputType == Enum.UserInputType.MouseMovement and turning then
            turn(input.Delta, MOUSE_TURN)
        end
    end)
end

local function takeCharge()
    inCharge = true
    local look = camera.CFrame.LookVector
    yaw, pitch = math.atan2(look.Z, look.X), math.asin(math.clamp(look.Y, -1, 1))
    serveTheMouse()
    game:GetService("RunService").RenderStepped:Connect(follow)
end

-- The one or two fingers that are on the scene.
local fingers = {}

local function onDrag(finger, delta)
    if not inCharge then
        if (finger.position - finger.start).Magnitude > TAP_SLOP then
            takeCharge()
        end
    elseif #fingers == 1 then
        turn(delta, TOUCH_TURN)
    else
        local other = fingers[if finger == fingers[1] then 2 else 1]
        local gap = finger.position - other.position
        zoom(math.max((gap - delta).Magnitude, 1) / math.max(gap.Magnitude, 1))
    end
end

Fingers.offer(Fingers.SCENE, function(finger)
    if #fingers == 2 then
        return false
    end
    table.insert(fingers, finger)
    finger.moved = onDrag
    finger.lifted = function()
        table.remove(fingers, table.find(fingers, finger))
    end
    return true
end)
