-- What a player sees who starts the client without a game to join.

local Modules = game:GetService("CoreGui").ZiduvoGui.Modules
local Theme = require(Modules.Theme)
local Widgets = require(Modules.Widgets)

local site = game:GetService("ContentProvider").BaseUrl:gsub("^%a+://", ""):gsub("/$", "")

local _, sheet = Widgets.cover("Welcome", 0, 0)
local card = Widgets.card(sheet, 420, 286)
Widgets.emblem(card, "logo", 28, 80, Theme.accent)
Widgets.title(card, 126, "Welcome to Tarnel")
Widgets.paragraph(card, 170, 3 * Theme.textSize, {
    Text = "Pick a game on the website and press Play.\nIt will open here.",
})
Widgets.paragraph(
    card,
    236,
    Theme.textSize,
    { Text = site, TextColor3 = Theme.accent, Font = Enum.Font.ArialBold }
)
