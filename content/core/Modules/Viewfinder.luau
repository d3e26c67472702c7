-- Takes a screenshot. Only a press can ask for one, and it shows the frame in which the press came: so the
-- client's GUI steps aside first, and the next press anywhere takes the picture.

local UserInputService = game:GetService("UserInputService")

local Hud = require(script.Parent.Hud)
local Theme = require(script.Parent.Theme)
local Widgets = require(script.Parent.Widgets)

local HINT_SECONDS = 1.5

local screen, sheet = Widgets.cover("Viewfinder", Theme.order.menu, 1)
screen.Enabled = false

local shutter = Widgets.make(
    "ImageButton",
    sheet,
    { Name = "Shutter", BackgroundTransparency = 1, Size = UDim2.fromScale(1, 1) }
)
shutter:SetVerb("Screenshot")

local Viewfinder = {}

local hadMouseIcon

function Viewfinder.isOpen()
    return screen.Enabled
end

function Viewfinder.open()
    screen.Enabled, Hud.screen.Enabled = true, false
    -- The system's own pointer takes the drawn one's place, and stays out of the picture.
    hadMouseIcon, UserInputService.MouseIconEnabled = UserInputService.MouseIconEnabled, false
    Hud.toast("Click or tap to take the picture", HINT_SECONDS)
end

function Viewfinder.close()
    screen.Enabled, Hud.screen.Enabled = false, true
    UserInputService.MouseIconEnabled = hadMouseIcon
    Hud.clearToast()
end

shutter.MouseButton1Click:Connect(Viewfinder.close)
game.ScreenshotReady:Connect(function(path)
    Hud.toast(`Screenshot saved in {path:match("^(.*)/") or path}`)
end)

return Viewfinder
