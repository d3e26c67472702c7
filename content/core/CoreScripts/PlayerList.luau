-- Who is in the game, at the right, beside or below the chat. Tab or its button shows and hides it.

local Players = game:GetService("Players")

local Modules = script.Parent.Modules
local Hud = require(Modules.Hud)
local Theme = require(Modules.Theme)
local Widgets = require(Modules.Widgets)

local ROW_HEIGHT, PADDING = 26, 6
local ROOMY_WINDOW = 900

local panel = Widgets.panel(Hud.screen, { Name = "PlayerList", ClipsDescendants = true })
local button, face = Hud.topbarButton("Players", UDim.new(1, -Theme.topbarButtonWidth - Theme.margin))
local icon = Widgets.icon(face, "players")
local rows = {}
-- Nil until the player chooses; till then the list shows where there is room for it.
local chosen = nil

local function row(index)
    if not rows[index] then
        local label = Widgets.label(panel, {
            Position = UDim2.fromOffset(30, PADDING + (index - 1) * ROW_HEIGHT),
            Size = UDim2.new(1, -30, 0, ROW_HEIGHT),
        })
        local dot = Widgets.icon(
            label,
            "disc",
            { Position = UDim2.new(0, -13, 0.5, 0), Size = UDim2.fromOffset(10, 10) }
        )
        rows[index] = { label = label, dot = dot }
    end
    return rows[index].label, rows[index].dot
end

local function sortedNames()
    local names = {}
    for _, player in Players:GetPlayers() do
        -- The local player may stand in the tree before it has joined and has a name.
        if player.Name ~= "" then
            table.insert(names, player.Name)
        end
    end
    table.sort(names, function(left, right)
        return left:lower() < right:lower()
    end)
    return names
end

local function fill(names)
    local regions = Hud.regions()
    local count = math.min(#names, math.max(2, (regions.listHeight - 2 * PADDING) // ROW_HEIGHT))
    local own = Players.LocalPlayer and Players.LocalPlayer.Name
    for index = 1, count do
        local label, dot = row(index)
        local isRest = index == count and count < #names
        label.Text = if isRest then `and {#names - count + 1} more` else names[index]:gsub("%c", " ")
        label.Font = if label.Text == own then Enum.Font.ArialBold else Enum.Font.Arial
        dot.ImageColor3 = if isRest then Theme.muted else Hud.colourOf(names[index])
    end
    for index, shown in rows do
        shown.label.Visible = index <= count
    end
    panel.Position = UDim2.new(1, -regions.listWidth - Theme.margin, 0, regions.listTop)
    panel.Size = UDim2.fromOffset(regions.listWidth, count * ROW_HEIGHT + 2 * PADDING)
end

local function isOpen()
    return if chosen == nil then Hud.size().X >= ROOMY_WINDOW else chosen
end

local function refresh()
    local names = sortedNames()
    face.Visible = Hud.allows(Enum.CoreGuiType.PlayerList)
    panel.Visible = face.Visible and isOpen() and #names > 0
    icon.ImageColor3 = if panel.Visible then Theme.accent else Theme.text
    fill(names)
end

local function toggle()
    chosen = not isOpen()
    refresh()
end

button.MouseButton1Click:Connect(toggle)
game:GetService("UserInputService").InputBegan:Connect(function(input, processed)
    if input.KeyCode == Enum.KeyCode.Tab and not processed then
        toggle()
    end
end)

-- A departure fires no event.
Hud.watch(refresh)
