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
-- A folder too long for the toast keeps its end, which names it, and gives up its start to an ellipsis.
local function shortened(folder)
    local room = Hud.toastWidth()
    local function fits(text)
        return Widgets.measure(text, room).X <= room
    end
    if fits(folder) then
        return folder
    end
    -- Where each character starts, so that none is cut in two.
    local starts = {}
    for position = 1, #folder do
        local byte = folder:byte(position)
        if byte < 0x80 or byte >= 0xC0 then
            table.insert(starts, position)
        end
    end
    -- The earliest start from which the rest fits behind the ellipsis; the last character alone always counts.
    local low, high = 1, #starts
    while low < high do
        local middle = (low + high) // 2
        if fits("…" .. folder:sub(starts[middle])) then
            high = middle
        else
            low = middle + 1
        end
    end
    return "…" .. folder:sub(starts[low])
end

game.ScreenshotReady:Connect(function(path)
    Hud.toast(`Screenshot saved in {shortened(path:match("^(.*)/") or path)}`)
end)

return Viewfinder
