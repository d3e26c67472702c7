-- Runs once, before the first frame. It has no `script` and cannot wait.

local ScriptContext = game:GetService("ScriptContext")
local gui = game:GetService("CoreGui").ZiduvoGui

-- Clear as it is, this frame would keep the pointer from all that lies under it.
gui.ControlFrame.Visible = false

game:GetService("GuiService"):SetGlobalGuiInset(0, require(gui.Modules.Theme).topbarHeight, 0, 0)

for _, name in { "Chat", "PlayerList", "Menu", "Notice", "NameTags" } do
    ScriptContext:AddCoreScriptLocal(`CoreScripts/{name}`, gui)
end
