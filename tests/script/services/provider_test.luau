test("a service is found by name, or made once and silently", function()
    game.ChildAdded:Connect(error)
    expect_eq({ game:FindService("Players"), harness.read_only(game):GetService("Players") }, {})
    local players = workspace:GetService("Players")
    expect_eq({ players.ClassName, players.Parent }, { "Players", game })
    expect_eq({ game:service("Players"), game:getService("Players"), game:FindService("Players") }, { players, players, players })
    local folder = Instance.new("Folder", game)
    folder.Name = "Lighting"
    expect_eq(game:GetService("Lighting"), folder)
    players.Name = "Lighting"
    expect_eq({ game:GetService("Lighting"), game:FindService("Players") }, { players })
    assert(game:GetService(string.rep("x", 128)))
    for _, name in { "", string.rep("x", 129) } do
        folder.Name = name
        expect_error("runtime error: that is not a service name", game.GetService, game, name)
        expect_eq(game:FindService(name), nil)
    end
    task.wait()
end)

test("without a DataModel the receiver provides the services", function()
    local folder = Instance.new("Folder")
    game:Destroy()
    expect_eq(folder:GetService("Teams").Parent, folder)
end)

game_script_test("a game script is refused what is above its level", function()
    Instance.new("Folder", game).Name = "CoreGui"
    -- The second time, the level comes from what the first one remembered.
    for _ = 1, 2 do
        expect_error("CoreGui (of GetService) requires TarnelScriptSecurity", game.service, game, "CoreGui")
        assert(game:FindService("CoreGui") and game:GetService("ServerStorage"))
    end
end)

place_test("only the client's own code starts core scripts", function()
    for _, receiver in { game:GetService("ScriptContext"), workspace } do
        local refusal = "AddCoreScriptLocal (of ScriptContext) requires TarnelScriptSecurity"
        expect_error(refusal, receiver.AddCoreScriptLocal, receiver, "Topbar")
    end
end)

test("only RunService tells the run context", function()
    local run = game:GetService("RunService")
    local answers = { IsClient = true, IsRunning = true, IsServer = false, IsStudio = false, IsEdit = false, IsRunMode = false }
    for method, answer in answers do
        expect_eq({ method, run[method](run), workspace[method](workspace) }, { method, answer })
    end
end)

test("the loading screen is removed once, through ReplicatedFirst or from anywhere", function()
    local first, removals = game:GetService("ReplicatedFirst"), 0
    first.RemoveDefaultLoadingGuiSignal:Connect(function() removals += 1 end)
    workspace:RemoveDefaultLoadingScreen()
    assert(not first:IsDefaultLoadingGuiRemoved())
    workspace:SetDefaultLoadingGuiRemoved(false)
    expect_eq({ first:IsDefaultLoadingGuiRemoved(), workspace:IsDefaultLoadingGuiRemoved() }, { true, false })
    first:RemoveDefaultLoadingScreen()
    task.wait()
    expect_eq(removals, 1)
end)

test("UserSettings reaches the game settings", function()
    local found = settings().UserGameSettings
    expect_eq({ UserSettings().GameSettings, UserSettings():GetService("UserGameSettings") }, { found, found })
end)
