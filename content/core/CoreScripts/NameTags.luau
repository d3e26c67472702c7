-- The engine draws name tags over every screen. While the menu or a notice is open, they are switched off.

local GuiService = game:GetService("GuiService")
local Players = game:GetService("Players")

local Hud = require(script.Parent.Modules.Hud)

local NONE = Enum.HumanoidDisplayDistanceType.None

-- Each humanoid whose tag is off, with the setting that it had, if any.
local hidden = {}

local function hide()
    for _, player in Players:GetPlayers() do
        local humanoid = player.Character and player.Character:FindFirstChildOfClass("Humanoid")
        if humanoid and humanoid.DisplayDistanceType ~= NONE then
            table.insert(hidden, { humanoid = humanoid, setting = humanoid.DisplayDistanceType })
            humanoid.DisplayDistanceType = NONE
        end
    end
end

local function restore()
    for _, tag in hidden do
        if tag.humanoid.Parent then
            tag.humanoid.DisplayDistanceType = tag.setting or Enum.HumanoidDisplayDistanceType.Viewer
        end
    end
    table.clear(hidden)
end

local function refresh()
    if GuiService.MenuIsOpen or GuiService:GetErrorMessage() ~= "" then
        hide()
    else
        restore()
    end
end

GuiService.MenuOpened:Connect(refresh)
GuiService.ErrorMessageChanged:Connect(refresh)
Hud.watch(refresh)
