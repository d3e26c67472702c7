-- Says why the game refused, removed or lost the player. There may be no local player, and no server.

local GuiService = game:GetService("GuiService")

local Modules = script.Parent.Modules
local Hud = require(Modules.Hud)
local Theme = require(Modules.Theme)
local Widgets = require(Modules.Widgets)

local WIDTH, ABOVE_REASON, BELOW_REASON = 440, 124, 62

local screen, sheet = Widgets.cover("Notice", Theme.order.notice, 0)
local card = Widgets.card(sheet, WIDTH, 0)
card.ClipsDescendants = true
Widgets.emblem(card, "warning", 22, 48, Theme.danger)
local title = Widgets.title(card, 82, "")
local reason = Widgets.paragraph(card, ABOVE_REASON, 0, { Name = "Reason", TextColor3 = Theme.text })
Widgets.paragraph(
    card,
    0,
    Theme.textSize,
    { Text = "Close the window to leave.", Position = UDim2.new(0, 20, 1, -40) }
)

local function fit()
    local room = Hud.size()
    local width = math.min(WIDTH, room.X - 4 * Theme.margin) - 40
    local most = math.max(room.Y - ABOVE_REASON - BELOW_REASON, Theme.textSize)
    local height = math.min(Widgets.measure(reason.Text, width).Y, most)
    reason.Size = UDim2.new(1, -40, 0, height)
    card.Size = UDim2.new(1, -4 * Theme.margin, 0, ABOVE_REASON + height + BELOW_REASON)
end

local function show(message)
    -- The one message that the game outlives.
    if message:find("^Screenshot failed: ") then
        Hud.toast(message)
        GuiService:SetErrorMessage("")
        message = ""
    end
    screen.Enabled = message ~= ""
    if not screen.Enabled then
        return
    end

    local joined = game:IsLoaded()
    title.Text = if joined then "Disconnected" else "Could not join"
    sheet.BackgroundTransparency = if joined then 0.35 else 0
    reason.Text = message:gsub("^%l", string.upper)
    fit()
    -- A fullscreen window has no button to close it with.
    if GuiService.TarnelFullscreen then
        GuiService:ToggleFullscreen()
    end
end

GuiService.ErrorMessageChanged:Connect(show)
workspace.CurrentCamera:GetPropertyChangedSignal("ViewportSize"):Connect(fit)
show(GuiService:GetErrorMessage())
