-- The menu behind Escape and the top bar's first button: volume, screenshot, fullscreen and the way out.

local GuiService = game:GetService("GuiService")

local Modules = script.Parent.Modules
local Hud = require(Modules.Hud)
local Theme = require(Modules.Theme)
local Viewfinder = require(Modules.Viewfinder)
local Widgets = require(Modules.Widgets)

local PADDING, GAP, ROW_HEIGHT, FIRST_ROW = 20, 10, 48, 68
local VOLUME_STEPS = 10

local gameSettings = settings().UserGameSettings

local screen, sheet = Widgets.cover("Menu", Theme.order.menu, 0.45)
screen.Enabled = false
local card = Widgets.card(sheet, 380, FIRST_ROW + 4 * ROW_HEIGHT + 3 * GAP + PADDING)
Widgets.title(card, PADDING, "Menu")

local function setOpen(open)
    screen.Enabled = open
    GuiService:SetMenuIsOpen(open)
end

local function row(index)
    return Widgets.group(card, {
        Position = UDim2.fromOffset(PADDING, FIRST_ROW + (index - 1) * (ROW_HEIGHT + GAP)),
        Size = UDim2.new(1, -2 * PADDING, 0, ROW_HEIGHT),
    })
end

-- A button with an icon and a word. `look` may give `ink` and `fill`, and which `half` of the row it takes.
local function action(parent, text, icon, look, onPress)
    local button, face = Widgets.button(parent, {
        Name = text,
        ImageColor3 = look.fill or Theme.raised,
        ImageTransparency = 0,
        Position = if look.half == 2 then UDim2.new(0.5, GAP / 2, 0, 0) else UDim2.new(),
        Size = if look.half then UDim2.new(0.5, -GAP / 2, 1, 0) else UDim2.fromScale(1, 1),
    }, onPress)
    local ink = look.ink or Theme.text
    local left = -(Widgets.measure(text).X + 32) / 2
    Widgets.icon(face, icon, { ImageColor3 = ink, Position = UDim2.new(0.5, left + 10, 0.5, 0) })
    Widgets.label(
        face,
        {
            Text = text,
            TextColor3 = ink,
            Font = Enum.Font.ArialBold,
            Position = UDim2.new(0.5, left + 28, 0, 0),
            Size = UDim2.fromScale(0, 1),
        }
    )
    return button
end

local function volumeControl(parent)
    local bars = {}
    local function level()
        return math.round(gameSettings.MasterVolume * VOLUME_STEPS)
    end
    local function show()
        for step, bar in bars do
            bar.BackgroundColor3 = if step <= level() then Theme.accent else Theme.raised
        end
    end
    local function set(step)
        gameSettings.MasterVolume = math.clamp(step, 0, VOLUME_STEPS) / VOLUME_STEPS
    end
    local function stepper(name, icon, position, change)
        local look = {
            Name = name,
            ImageColor3 = Theme.raised,
            ImageTransparency = 0,
            Position = position,
            Size = UDim2.fromOffset(40, 40),
        }
        local _, face = Widgets.button(parent, look, function()
            set(level() + change)
        end)
        Widgets.icon(face, icon)
    end

    Widgets.label(parent, { Text = "Volume", TextColor3 = Theme.muted, Position = UDim2.fromOffset(4, 0) })
    stepper("Quieter", "minus", UDim2.fromOffset(76, 4), -1)
    stepper("Louder", "plus", UDim2.new(1, -40, 0, 4), 1)
    local scale =
        Widgets.group(parent, { Position = UDim2.fromOffset(124, 0), Size = UDim2.new(1, -172, 1, 0) })
    for step = 1, VOLUME_STEPS do
        local cell = Widgets.make("ImageButton", scale, {
            BackgroundTransparency = 1,
            Position = UDim2.fromScale((step - 1) / VOLUME_STEPS, 0),
            Size = UDim2.fromScale(1 / VOLUME_STEPS, 1),
        })
        cell.MouseButton1Click:Connect(function()
            set(step)
        end)
        bars[step] = Widgets.make("Frame", cell, {
            DivaduPoint = Vector2.new(0.5, 1),
            Position = UDim2.new(0.5, 0, 1, -10),
            Size = UDim2.fromOffset(8, 8 + 2 * step),
        })
    end
    gameSettings:GetPropertyChangedSignal("MasterVolume"):Connect(show)
    show()
end

action(row(1), "Resume", "play", { fill = Theme.accent, ink = Theme.night }, function()
    setOpen(false)
end)
volumeControl(row(2))
local tools = row(3)
action(tools, "Screenshot", "camera", { half = 1 }, function()
    setOpen(false)
    Viewfinder.open()
end)
action(tools, "Fullscreen", "fullscreen", { half = 2 }, function()
    GuiService:ToggleFullscreen()
end)
action(row(4), "Leave", "leave", { ink = Theme.danger }):SetVerb("Exit")

local _, face = Hud.topbarButton("Menu", UDim.new(0, Theme.margin), function()
    setOpen(true)
end)
Widgets.icon(face, "menu")

game:GetService("UserInputService").InputBegan:Connect(function(input)
    if input.KeyCode ~= Enum.KeyCode.Escape then
        return
    elseif Viewfinder.isOpen() then
        Viewfinder.close()
    else
        setOpen(not screen.Enabled)
    end
end)

-- Why the game has ended must not hide behind the menu.
GuiService.ErrorMessageChanged:Connect(function()
    setOpen(false)
end)
