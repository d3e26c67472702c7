-- Turns keys and the touch controls into walking and jumping.

local GuiService = game:GetService("GuiService")
local Players = game:GetService("Players")
local UserInputService = game:GetService("UserInputService")

local TouchControls = require(game:GetService("CoreGui").ZiduvoGui.Modules.TouchControls)

-- The keys that are down, by name. The engine keeps no such record.
local held = {}
-- Keeps a press that is over before the next frame.
local jumpPressed = false
local wasWalking = false

UserInputService.InputBegan:Connect(function(input, processed)
    if input.UserInputType == Enum.UserInputType.Keyboard and not processed then
        held[input.KeyCode.Name] = true
        jumpPressed = jumpPressed or input.KeyCode == Enum.KeyCode.Space
    end
end)

UserInputService.InputEnded:Connect(function(input)
    held[input.KeyCode.Name] = nil
end)

local function axis(less, more)
    return (if more then 1 else 0) - (if less then 1 else 0)
end

-- Where the player wants to go, as seen from the camera, and whether to jump.
local function wish()
    local stick, touchJump = TouchControls.read()
    local jumping = touchJump or jumpPressed or held.Space
    jumpPressed = false
    if GuiService.MenuIsOpen or GuiService:GetErrorMessage() ~= "" then
        return Vector3.zero, false
    end
    local across = stick.X + axis(held.A or held.Left, held.D or held.Right)
    local back = stick.Y + axis(held.W or held.Up, held.S or held.Down)
    return Vector3.new(across, 0, back), jumping
end

game:GetService("RunService").RenderStepped:Connect(function()
    local direction, jumping = wish()
    local character = Players.LocalPlayer and Players.LocalPlayer.Character
    local humanoid = character and character:FindFirstChildOfClass("Humanoid")
    if not humanoid then
        return
    end

    -- While the player rests, the place's own scripts may steer.
    local walking = direction.Magnitude > 0
    if walking or wasWalking then
        humanoid:Move(direction, true)
    end
    wasWalking = walking
    if jumping then
        humanoid.Jump = true
    end
end)
