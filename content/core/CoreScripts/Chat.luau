-- The field in the top bar in which the player writes, and the lines that everyone has said.

local GuiService = game:GetService("GuiService")
local Players = game:GetService("Players")
local RunService = game:GetService("RunService")
local UserInputService = game:GetService("UserInputService")

local Modules = script.Parent.Modules
local ChatLog = require(Modules.ChatLog)
local Hud = require(Modules.Hud)
local Theme = require(Modules.Theme)
local Widgets = require(Modules.Widgets)

local WIDEST = 328
local BUTTON_ROOM = Theme.topbarButtonWidth + 2 * Theme.margin

local button, field = Hud.topbarButton("Chat", UDim.new(0, BUTTON_ROOM))
local icon = Widgets.icon(field, "chat", { Position = UDim2.new(0, 20, 0.5, 0) })
local slot = Widgets.group(field, {
    Position = UDim2.fromOffset(38, 0),
    Size = UDim2.new(1, -48, 1, 0),
    ClipsDescendants = true,
})
local hint = Widgets.label(slot, { Text = "Press / or tap to chat", TextColor3 = Theme.muted })
local box = Widgets.textBox(slot, { Name = "Box", ClearTextOnFocus = false })
local caret = Widgets.make("Frame", box, { BackgroundColor3 = Theme.accent, Size = UDim2.new(0, 2, 1, -14) })

local function refresh()
    local writing = box:IsFocused()
    field.Visible = Hud.allows(Enum.CoreGuiType.Chat)
    field.Size = UDim2.new(0, math.min(WIDEST, Hud.size().X - 2 * BUTTON_ROOM), 1, -6)
    icon.ImageColor3 = if writing then Theme.accent else Theme.text
    hint.Visible = not writing and box.Text == ""
    caret.Visible = writing
    ChatLog.show(writing)
end

-- The engine draws no caret and does not scroll a box; nor does it tell of edits.
local function followCaret()
    local before = box.Text:sub(1, (utf8.offset(box.Text, box.CursorPosition + 1) or 0) - 1)
    local x = Widgets.measure(before).X
    caret.Position = UDim2.fromOffset(x, 7)
    box.Position = UDim2.fromOffset(math.min(0, slot.AbsoluteSize.X - x - 3), 0)
end

local function startWriting()
    if field.Visible and Hud.screen.Enabled ~= false and not GuiService.MenuIsOpen then
        box:CaptureFocus()
    end
end

box.Focused:Connect(function()
    refresh()
    while box:IsFocused() do
        followCaret()
        RunService.RenderStepped:Wait()
    end
end)

box.FocusLost:Connect(function(enterPressed)
    if enterPressed then
        Players:Chat(box.Text)
        box.Text = ""
    end
    box.Position = UDim2.new()
    refresh()
end)

-- A press on the field itself takes the focus again, just after this.
UserInputService.InputBegan:Connect(function(input)
    if input.UserInputType == Enum.UserInputType.MouseButton1 then
        box:ReleaseFocus()
    end
end)

button.MouseButton1Click:Connect(startWriting)
GuiService:AddSpecialKey(Enum.SpecialKey.ChatHotkey)
GuiService.SpecialKeyPressed:Connect(function(key)
    if key == Enum.SpecialKey.ChatHotkey then
        startWriting()
    end
end)
GuiService.MenuOpened:Connect(function()
    box:ReleaseFocus()
end)

-- The server sends every line to everyone, its speaker too.
Players.PlayerChatted:Connect(function(_, speaker, message)
    ChatLog.add(speaker.Name, message)
    refresh()
end)

Hud.watch(refresh)
