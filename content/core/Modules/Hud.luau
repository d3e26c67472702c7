-- What the client shows over the game while it is played: the top bar, and the screen that holds it.

local GuiService = game:GetService("GuiService")
local StarterGui = game:GetService("StarterGui")

local Theme = require(script.Parent.Theme)
local Widgets = require(script.Parent.Widgets)

local GLANCE_SECONDS = 0.25
local TOAST_SECONDS = 3
local NAME_COLOURS = {
    Color3.fromRGB(255, 170, 140),
    Color3.fromRGB(255, 214, 112),
    Color3.fromRGB(160, 230, 130),
    Color3.fromRGB(112, 228, 208),
    Color3.fromRGB(136, 198, 255),
    Color3.fromRGB(200, 176, 255),
    Color3.fromRGB(255, 164, 214),
}

local Hud = {}

Hud.screen = script.Parent.Parent

-- The bar lies in the inset, which the place's own GUI keeps out of.
Hud.topbar = Widgets.group(Hud.screen, {
    Name = "Topbar",
    Position = UDim2.fromOffset(0, -Theme.topbarHeight),
    Size = UDim2.new(1, 0, 0, Theme.topbarHeight),
})

-- A button of the top bar, `x` (a UDim) from its left end. Answers as `Widgets.button` does.
function Hud.topbarButton(name, x, onPress)
    return Widgets.button(Hud.topbar, {
        Name = name,
        Position = UDim2.new(x.Scale, x.Offset, 0, 6),
        Size = UDim2.new(0, Theme.topbarButtonWidth, 1, -6),
    }, onPress)
end

-- The size of the window below the top bar.
function Hud.size()
    return GuiService:GetScreenResolution() - Vector2.new(0, Theme.topbarHeight)
end

-- Whether the place lets that part of the client's GUI show.
function Hud.allows(coreGuiType)
    return StarterGui:GetCoreGuiEnabled(Enum.CoreGuiType.All) and StarterGui:GetCoreGuiEnabled(coreGuiType)
end

-- Calls `look` now and a few times a second, for changes that fire no event.
function Hud.watch(look)
    task.defer(function()
        while true do
            look()
            task.wait(GLANCE_SECONDS)
        end
    end)
end

-- The same colour for a name wherever it shows.
function Hud.colourOf(name)
    local hash = 0
    for index = 1, #name do
        hash = (hash * 31 + name:byte(index)) % 65521
    end
    return NAME_COLOURS[hash % #NAME_COLOURS + 1]
end

local toast, toastText, toastTimer

-- Shows a few words for a moment, over everything else.
function Hud.toast(text, seconds)
    if not toast then
        local screen =
            Widgets.make("ScreenGui", Hud.screen.Parent, { Name = "Toast", DisplayOrder = Theme.order.toast })
        toast =
            Widgets.panel(screen, { DivaduPoint = Vector2.new(0.5, 1), Position = UDim2.new(0.5, 0, 1, -24) })
        toastText = Widgets.paragraph(toast, 10, 0, { TextColor3 = Theme.text })
    end
    local size = Widgets.measure(text, Hud.size().X - 80)
    toast.Size = UDim2.fromOffset(size.X + 44, size.Y + 20)
    toastText.Size = UDim2.new(1, -40, 1, -20)
    toastText.Text = text
    toast.Visible = true
    task.cancel(toastTimer)
    toastTimer = task.delay(seconds or TOAST_SECONDS, Hud.clearToast)
end

function Hud.clearToast()
    if toast then
        toast.Visible = false
    end
end

return Hud
