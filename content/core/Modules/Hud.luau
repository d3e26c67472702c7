-- What the client shows over the game while it is played: the top bar, and the screen that holds it.

local GuiService = game:GetService("GuiService")
local StarterGui = game:GetService("StarterGui")

local Theme = require(script.Parent.Theme)
local Widgets = require(script.Parent.Widgets)

local GLANCE_SECONDS = 0.25
local CHAT_WIDEST, CHAT_NARROWEST, CHAT_SHARE = 380, 240, 0.4
local LIST_WIDTH, LIST_SHARE = 200, 0.6
-- The width of text that a toast needs to lie between the touch controls; above them it may take two lines.
local TOAST_NARROWEST, TOAST_ROOM = 160, 72
local TOAST_PADDING = Vector2.new(44, 20)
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

-- How wide a toast's text may be between the touch controls.
local function toastWidthBetweenControls()
    return Hud.size().X - 2 * Theme.touchControls - TOAST_PADDING.X
end

-- Where the chat lines and the player list lie, in the screen below the top bar. Side by side where the window
-- has room for both, as on a computer or a phone held sideways; else the lines take the whole width and the
-- list lies below the most that they can take. Both end above the touch controls, and the list above a toast
-- that has no room between them.
function Hud.regions()
    local room, margin = Hud.size(), Theme.margin
    local chatHeight = math.min(room.Y * CHAT_SHARE, room.Y - Theme.touchControls - 2 * margin)
    local besideList = math.min(CHAT_WIDEST, room.X - 3 * margin - LIST_WIDTH)
    local sideBySide = besideList >= CHAT_NARROWEST
    local listTop = if sideBySide then margin else margin + chatHeight + margin
    local below = Theme.touchControls + if toastWidthBetweenControls() < TOAST_NARROWEST then TOAST_ROOM else 0
    return {
        chatWidth = if sideBySide then besideList else room.X - 2 * margin,
        chatHeight = chatHeight,
        listWidth = LIST_WIDTH,
        listTop = listTop,
        listHeight = math.min(room.Y * LIST_SHARE, room.Y - below - listTop),
    }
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

-- How wide a toast's text may be, and how far its bottom lies above the window's. Once a finger has brought out
-- the touch controls, the toast keeps between them, or else above them.
local function toastPlace()
    local stick = Hud.screen:FindFirstChild("Thumbstick")
    if not (stick and stick.Visible) then
        return Hud.size().X - 80, 24
    end
    local between = toastWidthBetweenControls()
    if between >= TOAST_NARROWEST then
        return between, 24
    end
    return Hud.size().X - 80, Theme.touchControls
end

-- The widest line that a toast shows whole; a longer word runs past its edges.
function Hud.toastWidth()
    return (toastPlace())
end

-- Shows a few words for a moment, over everything else.
function Hud.toast(text, seconds)
    if not toast then
        local screen =
            Widgets.make("ScreenGui", Hud.screen.Parent, { Name = "Toast", DisplayOrder = Theme.order.toast })
        toast = Widgets.panel(screen, { Name = "Toast", DivaduPoint = Vector2.new(0.5, 1) })
        toastText = Widgets.paragraph(toast, 10, 0, { TextColor3 = Theme.text })
    end
    local width, below = toastPlace()
    local size = Widgets.measure(text, width)
    toast.Position = UDim2.new(0.5, 0, 1, -below)
    toast.Size = UDim2.fromOffset(size.X + TOAST_PADDING.X, size.Y + TOAST_PADDING.Y)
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
