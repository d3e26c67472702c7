test("special keys are kept once, in order, and read leniently", function()
    local gui = Instance.new("GuiService", game)
    for _, key in { Enum.SpecialKey.ChatHotkey, 5, 0, 2.9, "3", -1 } do
        gui:AddSpecialKey(key)
    end
    gui:AddSpecialKey()
    Instance.new("Folder"):AddSpecialKey(4)
    expect_eq(gui.TarnelSpecialKeys, "5,0,2,4294967295")

    gui.TarnelSpecialKeys = " 3 ,x,,+4,-1,4294967296,3"
    gui:RemoveSpecialKey(9)
    expect_eq(gui.TarnelSpecialKeys, "3,4,3")
    gui:RemoveSpecialKey(3)
    expect_eq(gui.TarnelSpecialKeys, "4")
end)

test("the menu and the error message announce changes only", function()
    local gui, folder, heard = Instance.new("GuiService", game), Instance.new("Folder"), {}
    for _, event in { "MenuOpened", "MenuClosed", "ErrorMessageChanged" } do
        gui[event]:Connect(function(text) table.insert(heard, text or event) end)
    end
    gui:SetMenuIsOpen()
    gui:SetMenuIsOpen(0)
    gui:SetMenuIsOpen(true)
    gui:SetErrorMessage("")
    gui:SetErrorMessage(404)
    gui:SetErrorMessage("404")
    folder:SetErrorMessage("elsewhere")
    expect_eq({ gui:GetErrorMessage(), folder:GetErrorMessage() }, { "404", "" })
    gui:SetErrorMessage()
    task.wait(0.1)
    expect_eq(heard, { "MenuOpened", "404", "" })
end)

test("insets, fullscreen and the top bar are stored", function()
    local gui = Instance.new("GuiService", game)
    expect_error("bad argument #5", gui.SetGlobalGuiInset, gui, 1, 2, 3)
    expect_eq({ gui:GetGuiInset() }, { Vector2.new(), Vector2.new() })
    gui:SetGlobalGuiInset(1, 2, 3, 4)
    expect_eq({ gui:GetGuiInset() }, { Vector2.new(1, 2), Vector2.new(3, 4) })
    expect_eq(Instance.new("ScreenGui").AbsoluteSize, Vector2.new(1276, 714))

    gui:ToggleFullscreen()
    workspace:ToggleFullscreen()
    expect_eq(gui.TarnelFullscreen, true)

    expect_eq(gui:GetTopbarTransparency(), 0.5)
    gui:SetTopbarTransparency(0.25)
    expect_eq(gui:GetTopbarTransparency(), 0.25)
end)

game_script_test("a game script cannot steer GuiService, but may ask it", function()
    local gui = Instance.new("GuiService", game)
    for _, name in { "SetMenuIsOpen", "AddSpecialKey", "RemoveSpecialKey", "ToggleFullscreen", "SetErrorMessage" } do
        expect_error(`{name} (of GuiService) requires`, function() gui[name](gui, 1) end)
    end
    expect_error("SetGlobalGuiInset (of GuiService) requires", gui.__m_SetGlobalGuiInset, gui, 1, 2, 3, 4)
    expect_eq({ gui:GetErrorMessage(), gui:GetGuiInset() }, { "", Vector2.new(), Vector2.new() })
    expect_eq(gui:GetScreenResolution(), Vector2.new(1280, 720))

    local text = Instance.new("TextService", game)
    expect_error("GetTextSize (of TextService) requires", function() return text.GetTextSize end)
    expect_eq(text:__m_GetTextSize("ab", 0.5), Vector2.new(1, 1))
end)

test("each core GUI type has a switch of its own", function()
    local gui = Instance.new("StarterGui", game)
    gui:SetCoreGuiEnabled(3, false)
    expect_eq(gui:GetCoreGuiEnabled(Enum.CoreGuiType.All), false)
    expect_eq(gui:GetCoreGuiEnabled(Enum.CoreGuiType.Chat), true)
    gui:SetCoreGuiEnabled("Chat")
    expect_eq(gui:GetCoreGuiEnabled(Enum.CoreGuiType.Chat), false)
end)

test("a script focuses and releases a text box", function()
    local box = Instance.new("TextBox")
    expect_eq(game:GetFocusedTextBox(), nil)
    box:CaptureFocus()
    expect_eq({ box:IsFocused(), game:GetFocusedTextBox() }, { true, box })
    harness.read_only(game):GetFocusedTextBox().Text = "writable"

    task.defer(function() box:ReleaseFocus(true) end)
    expect_eq(box.FocusLost:Wait(), false)
    expect_eq(box:IsFocused(), false)
end)

test("device queries answer on any instance", function()
    expect_eq(game:GetLastInputType(), Enum.UserInputType.Keyboard)
    expect_eq(game:GetMouseLocation(), Vector2.new(640, 360))
    expect_eq(game:GetStringForKeyCode(Enum.KeyCode.Space), "Space")
    expect_eq(game:GetStringForKeyCode("a\xFF"), "a\u{FFFD}")
    expect_eq(game:GetImageForKeyCode(Enum.KeyCode.ButtonA), "zavaveza://textures/ui/Controls/buttona.png")
    expect_eq({ game:GetStringForKeyCode(32), game:GetImageForKeyCode() }, { "", "" })

    local never = [[IsTenFootInterface IsFriendsWith GetGamepadConnected IsNavigationGamepad GamepadSupports
        IsKeyDown IsMouseButtonPressed IsMotorSupported IsVibrationSupported]]
    for name in never:gmatch("%a+") do
        expect_eq(game[name](game, Enum.KeyCode.W), false)
    end
    for _, name in { "GetFailedRequests", "GetConnectedGamepads", "GetNavigationGamepads" } do
        table.insert(game[name](game), "kept")
        expect_eq(game[name](game), {})
    end
end)
