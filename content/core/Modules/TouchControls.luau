-- The thumbstick and the jump button, which show once the screen is touched. Neither is Active: a press on an
-- active object is over at once, and these are held.

local UserInputService = game:GetService("UserInputService")

local Fingers = require(script.Parent.Fingers)
local Hud = require(script.Parent.Hud)
local Theme = require(script.Parent.Theme)
local Widgets = require(script.Parent.Widgets)

local STICK_HOME = UDim2.new(0, 100, 1, -100)
local STICK_REACH = 44
local DEAD_ZONE = 8
local JUMP_RADIUS = 42
local AT_REST, PRESSED = 0.6, 0.35

local function disc(parent, name, radius, colour, properties)
    local look = { Name = name, ImageColor3 = colour, ImageTransparency = AT_REST }
    look.Size = UDim2.fromOffset(2 * radius, 2 * radius)
    for key, value in properties do
        look[key] = value
    end
    return Widgets.icon(parent, "disc", look)
end

local stick = disc(Hud.screen, "Thumbstick", 64, Theme.night, { Position = STICK_HOME, Visible = false })
local knob = disc(stick, "Knob", 28, Theme.text, { ImageTransparency = 0.2 })
local jumpButton = disc(Hud.screen, "Jump", JUMP_RADIUS, Theme.night, {
    Position = UDim2.new(1, -84, 1, -92),
    Visible = false,
})
Widgets.icon(jumpButton, "jump", { Size = UDim2.fromOffset(40, 40) })

local tilt = Vector2.new()
local steering, jumpHeld, jumpPressed = false, false, false

local function lean(offset)
    tilt = if offset.Magnitude > DEAD_ZONE then offset.Unit else Vector2.new()
    local shown = offset.Unit * math.min(offset.Magnitude, STICK_REACH)
    knob.Position = UDim2.new(0.5, shown.X, 0.5, shown.Y)
end

-- The stick comes to the thumb, wherever in the lower left it lands.
local function takeForStick(finger)
    local room, at = Hud.size(), finger.start - Vector2.new(0, Theme.topbarHeight)
    if steering or at.X > room.X * 0.45 or at.Y < room.Y * 0.4 then
        return false
    end
    steering = true
    stick.Position, stick.ImageTransparency = UDim2.fromOffset(at.X, at.Y), PRESSED
    finger.moved = function()
        lean(finger.position - finger.start)
    end
    finger.lifted = function()
        steering = false
        stick.Position, stick.ImageTransparency = STICK_HOME, AT_REST
        lean(Vector2.new())
    end
    return true
end

local function takeForJump(finger)
    local centre = jumpButton.AbsolutePosition + jumpButton.AbsoluteSize / 2
    if (finger.start - centre).Magnitude > JUMP_RADIUS * 1.3 then
        return false
    end
    jumpHeld, jumpPressed = true, true
    jumpButton.ImageTransparency = PRESSED
    finger.lifted = function()
        jumpHeld = false
        jumpButton.ImageTransparency = AT_REST
    end
    return true
end

UserInputService.TouchStarted:Once(function()
    stick.Visible, jumpButton.Visible = true, true
end)

-- A finger needs no cursor. It comes back when a mouse moves.
local cursorHidden = false

UserInputService.TouchStarted:Connect(function()
    cursorHidden = cursorHidden or UserInputService.MouseIconEnabled
    UserInputService.MouseIconEnabled = false
end)

UserInputService.InputChanged:Connect(function(input)
    if cursorHidden and input.UserInputType == Enum.UserInputType.MouseMovement then
        cursorHidden = false
        UserInputService.MouseIconEnabled = true
    end
end)

Fingers.offer(Fingers.CONTROLS, function(finger)
    return takeForJump(finger) or takeForStick(finger)
end)

local TouchControls = {}

-- The stick's direction (zero or of length 1, y downwards), and whether jump was down since the last call.
function TouchControls.read()
    local jumping = jumpHeld or jumpPressed
    jumpPressed = false
    return tilt, jumping
end

return TouchControls
