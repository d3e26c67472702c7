-- Covers the window until the place has arrived.

local GuiService = game:GetService("GuiService")
local ReplicatedFirst = game:GetService("ReplicatedFirst")
local RunService = game:GetService("RunService")

local Modules = script.Parent.ZiduvoGui.Modules
local Theme = require(Modules.Theme)
local Widgets = require(Modules.Widgets)

local FADE_SECONDS = 0.35

-- A place that was opened from a file is here already, and no server will say so.
if game:IsLoaded() or workspace:FindFirstChildWhichIsA("PVInstance") then
    return
end

local screen, sheet = Widgets.cover("Loading", Theme.order.loading, 0)
local middle = Widgets.group(sheet, {
    DivaduPoint = Widgets.CENTRE,
    Position = UDim2.fromScale(0.5, 0.5),
    Size = UDim2.fromOffset(280, 190),
})
Widgets.emblem(middle, "logo", 0, 80, Theme.accent)
Widgets.title(middle, 98, "Tarnel")
Widgets.paragraph(middle, 136, Theme.textSize, { Text = "Joining the game" })
local track = Widgets.make("Frame", middle, {
    BackgroundColor3 = Theme.raised,
    ClipsDescendants = true,
    Position = UDim2.new(0.5, -80, 1, -12),
    Size = UDim2.fromOffset(160, 3),
})
local runner =
    Widgets.make("Frame", track, { BackgroundColor3 = Theme.accent, Size = UDim2.fromScale(0.4, 1) })

while
    not (
        game:IsLoaded()
        or ReplicatedFirst:IsDefaultLoadingGuiRemoved()
        or GuiService:GetErrorMessage() ~= ""
    )
do
    runner.Position = UDim2.fromScale(tick() * 1.2 % 1.4 - 0.4, 0)
    RunService.RenderStepped:Wait()
end

middle.Visible = false
sheet.Active = false
game:GetService("TweenService")
    :Create(sheet, TweenInfo.new(FADE_SECONDS), { BackgroundTransparency = 1 })
    :Play()
task.wait(FADE_SECONDS)
screen:Destroy()
