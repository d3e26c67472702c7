local provider = Instance.new("ContentProvider", game)

local function player(id)
    local made = Instance.new("Player")
    made.UserId = id
    return made
end

local function last_request()
    return table.remove(harness.requests())
end

test("product information comes from the base address, with exactly one slash", function()
    harness.reply("assetId=5", '{"Name":"Hat"}')
    expect_eq(game:GetProductInfo(5), { Name = "Hat" })
    assert(last_request().url:match("^https://[^/]+/marketplace/productinfo%?assetId=5$"))
    for _, base in { "https://x", "https://x//" } do
        provider:SetBaseUrl(base)
        workspace:SetBaseUrl("https://elsewhere")
        game:GetProductInfo(5.9)
        expect_eq({ provider.BaseUrl, last_request().url }, { base, "https://x/marketplace/productinfo?assetId=5" })
    end
    expect_error("that is not json", game.GetProductInfo, game, 6)
    expect_error("GetProductInfo needs an asset id", game.GetProductInfo, game)
    expect_error("GetProductInfo needs an asset id", game.GetProductInfo, game, -1)
    expect_error("out of range", game.GetProductInfo, game, 2 ^ 63)
    provider:SetBaseUrl("")
    expect_error(": /marketplace/productinfo?assetId=5 is not https", game.GetProductInfo, game, 5)
end)

place_test("the base address cannot steer a call to another page of the site", function()
    for _, base in { "https://x/account?", "https://x/account#", "https://x/account HTTP/1.1\r\n" } do
        provider:SetBaseUrl(base)
        expect_error("is not a web address", game.GetProductInfo, game, 5)
    end
    expect_eq(harness.requests(), {})
end)

test("the friend status is the first quoted piece that names one", function()
    provider:SetBaseUrl("https://x")
    local me, status = player(1), Enum.FriendStatus
    for _, other in { me, player(0), player(0 / 0), workspace } do
        expect_eq(me:GetFriendStatus(other), status.NotFriend)
    end
    expect_eq({ me:GetFriendStatus(), harness.requests() }, { status.NotFriend, {} })
    for reply, expected in {
        ['{"Unknown":"FriendRequestReceived","a":"Friend"}'] = status.FriendRequestReceived,
        ["Friend"] = status.Friend,
        ['"Friend,""friend"'] = status.NotFriend,
    } do
        harness.reply("x", reply)
        expect_eq(me:GetFriendStatus(player(42.9)), expected)
    end
    expect_eq(last_request().url, "https://x/user/friend-status?userId=1&otherUserId=42")
    provider:SetBaseUrl("ftp://x")
    expect_eq(me:GetFriendStatus(player(2)), status.Unknown)
end)

test("friend requests are posted, and fail silently", function()
    provider:SetBaseUrl("https://x")
    local me = player(1)
    me:RequestFriendship(player(42))
    me:RevokeFriendship(player(7))
    expect_error("RequestFriendship should be passed a Player", me.RequestFriendship, me, workspace)
    expect_error("RevokeFriendship should be passed a Player", me.RevokeFriendship, me)
    provider:SetBaseUrl("ftp://x")
    expect_eq(select("#", me:RequestFriendship(me)), 0)
    expect_eq(harness.requests(), {
        { url = "https://x/user/request-friendship?recipientUserId=42", body = "recipientUserId=42", content_type = "text/plain" },
        { url = "https://x/user/decline-friend-request?requesterUserId=7", body = "requesterUserId=7", content_type = "text/plain" },
    })
end)

test("catalogues and friend lists are empty", function()
    local pages = game:GetFriends()
    expect_eq({ pages.IsFinished, pages:GetCurrentPage(), select("#", pages:AdvanceToNextPageAsync()) }, { true, {}, 0 })
    local names = [[GetUserSets GetBaseSets GetBaseCategories GetCollection GetFreeModels GetFreeDecals
        GetFriendsOnline GetPartsObscuringTarget]]
    for name in names:gmatch("%w+") do
        expect_eq({ name, game[name](game, "a", 1) }, { name, {} })
    end
end)

test("the universe id of the game needs the highest level", function()
    expect_error("SetUniverseId (of DataModel) requires TarnelSecurity", game.SetUniverseId, game, 1)
    workspace:SetUniverseId(2 ^ 40)
    expect_eq(workspace.UniverseId, 2 ^ 40)
end)

game_script_test("a low identity cannot move the site", function()
    expect_error("SetBaseUrl (of ContentProvider) requires TarnelScriptSecurity", provider.SetBaseUrl, provider, "x")
end)
