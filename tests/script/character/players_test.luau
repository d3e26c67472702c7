local function make(class, parent, name)
    local instance = Instance.new(class)
    instance.Name, instance.Parent = name or class, parent
    return instance
end

test("players are listed and found among the children, the earlier first", function()
    local holder, model = make("Folder"), make("Model")
    local ada, team, bob, eve =
        make("Player", holder), make("Team", holder), make("Player", holder), make("Player", holder)
    team.Character, team.UserId = model, 42
    bob.Character, bob.UserId = model, 42.9
    eve.Character, eve.UserId = model, 123456789

    expect_eq(
        { holder:GetPlayers(), holder:GetTeams(), model:GetPlayers() },
        { { ada, bob, eve }, { team }, {} }
    )
    expect_eq(
        {
            holder:GetPlayerFromCharacter(model),
            holder:GetPlayerFromCharacter(team),
            holder:GetPlayerFromCharacter(),
        },
        { bob }
    )
    for id, player in { [0] = ada, [42] = bob, [123456789] = eve, [7] = false } do
        expect_eq(holder:GetPlayerByUserId(id), player or nil)
    end
    expect_error("out of range", holder.GetPlayerByUserId, holder, 2 ^ 63)
    expect_error("bad argument #2", holder.GetPlayerFromCharacter, holder, 5)
end)

test("a kick shows its reason once, cut to 400 characters", function()
    expect_error("only a Player can be kicked", workspace.Kick, workspace)
    local player, shown = make("Player", workspace), {}
    (game.GuiService or make("GuiService", game)).ErrorMessageChanged:Connect(function(text)
        table.insert(shown, text)
    end)
    player:Kick(string.rep("é", 500))
    player:Kick(string.rep("é", 400))
    player:Kick()
    task.wait()
    expect_eq(shown, { string.rep("é", 400) })
    expect_eq({ player.Kicked, player.KickReason, player.Parent }, { true, "", workspace })
end)

test("there is one local player, whatever it is called", function()
    expect_error("only Players can make a local player", workspace.CreateLocalPlayer, workspace)
    local players = make("Players", game)
    make("Player", players, "Bob")
    local player = players:CreateLocalPlayer(42)
    expect_eq(
        { players.LocalPlayer, player.UserId, player.StarterGear.ClassName },
        { player, 42, "StarterGear" }
    )
    player.Name = "Ada"
    expect_error("Local player already exists", players.CreateLocalPlayer, players)
    player.Parent = nil
    expect_eq(players:CreateLocalPlayer().UserId, 0)
end)

test("a player keeps one mouse, and the session id is a text", function()
    local player, players = make("Player"), make("Players")
    local mouse = player:GetMouse()
    expect_eq(
        { player:GetMouse(), mouse.Parent, mouse.ViewSizeX, mouse.ViewSizeY },
        { mouse, player, 1280, 720 }
    )
    expect_eq(players:GetGameSessionID(), "")
    players.GameSessionId = "abc"
    expect_eq(players:GetGameSessionID(), "abc")
    expect_error("GetGameSessionID (of Player) requires TarnelSecurity", player.GetGameSessionID, player)
end)

game_script_test("a game script makes no local player and learns no session id", function()
    local players = make("Players", game)
    expect_error("CreateLocalPlayer (of Players) requires PluginSecurity", players.CreateLocalPlayer, players)
    expect_error(
        "GetGameSessionID (of Players) requires TarnelScriptSecurity",
        players.GetGameSessionID,
        players
    )
    expect_eq(players:GetPlayers(), {})
end)
