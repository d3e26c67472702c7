local http = Instance.new("HttpService")

local function send(options)
    local answer
    http:RequestInternal(options):Start(function(success, response)
        expect_eq(success, response.Success)
        answer = response
    end)
    return answer
end

local function failure(message)
    return {
        Success = false,
        StatusCode = 0,
        StatusMessage = message,
        Body = "",
        Headers = {},
        HttpError = Enum.HttpError.NetFail,
    }
end

test("gets and posts reach the host, whose errors are raised", function()
    harness.reply("/a", "answer")
    expect_eq({ game:HttpGet("https://x/a", true), game:HttpPost("https://x/a") }, { "answer", "answer" })
    game:HttpPost("https://x/b", "data", true, "text/plain")
    expect_eq(harness.requests(), {
        { url = "https://x/a" },
        { url = "https://x/a", body = "", content_type = "application/json" },
        { url = "https://x/b", body = "data", content_type = "text/plain" },
    })
    expect_error("runtime error: ftp://x is not https", game.HttpGet, game, "ftp://x")
end)

test("a control character never reaches the host", function()
    for _, url in { "https://x/\r\nHost: y", "https://x/\0", "https://x/\127" } do
        for _, name in { "HttpGet", "HttpPost", "GetObjects" } do
            expect_error(url .. " is not a web address", game[name], game, url)
        end
        expect_eq(send({ Url = url }), failure(url .. " is not a web address"))
    end
    expect_error("that is not a content type", game.HttpPost, game, "https://x", "", false, "a\nb")
    expect_eq(send({ Url = "https://x", Method = "POST", ContentType = "\r" }), failure("that is not a content type"))
    expect_eq(harness.requests(), {})
end)

test("a request posts, gets or refuses by its method", function()
    harness.reply("x", "answer")
    expect_eq(
        send({ Url = "https://x", Method = "pOsT", Body = 5, ContentType = {} }),
        { Success = true, StatusCode = 200, StatusMessage = "OK", Body = "answer", Headers = {} }
    )
    send(setmetatable({ Method = "POSTS", Body = "unsent" }, { __index = { Url = "https://y" } }))
    for _, method in { "put", "Patch", "DELETE" } do
        expect_eq(send({ Url = "https://x", Method = method }), failure(`the client does not send {method:upper()} requests`))
    end
    expect_eq(send({}), failure(" is not https"))
    expect_eq(harness.requests(), {
        { url = "https://x", body = "5", content_type = "application/json" },
        { url = "https://y" },
    })
end)

test("a request runs at every start until it is cancelled", function()
    local options = { Url = "https://x" }
    local request = http:RequestInternal(options)
    options.Url = "https://changed"
    expect_error("bad argument #1", request.Start, error)
    expect_error("boom", request.Start, request, function() error("boom") end)
    expect_error("yield", request.Start, request, coroutine.yield)
    request:Cancel()
    request:Start(error)
    expect_eq(harness.requests(), { { url = "https://x" }, { url = "https://x" } })
end)

local function expect_all_refused()
    local folder, player = Instance.new("Folder"), Instance.new("Player")
    for _, case in {
        { "DataModel", "HttpGet", "https://x" },
        { "DataModel", "HttpPost", "https://x" },
        { "DataModel", "GetObjects", "https://x" },
        { "HttpService", "RequestInternal", {} },
        { "Player", "GetFriendStatus", player },
        { "Player", "RequestFriendship", player },
        { "Player", "RevokeFriendship", player },
        { "PlatformService", "VoiceChatSetMuteState", 1 },
        { "VoiceChatService", "SetMicDevice", "a" },
        { "VoiceChatService", "SetSpeakerDevice", "a" },
    } do
        local class, name, argument = unpack(case)
        expect_error(`{name} (of {class}) requires TarnelScriptSecurity`, folder[name], folder, argument)
    end
    expect_eq(harness.requests(), {})
end

place_test("a place reaches neither the site nor the microphone", expect_all_refused)
game_script_test("nor does a low identity", expect_all_refused)

test("JSON goes both ways", function()
    expect_eq({ http:JSONEncode({ b = 1, a = { 1, 2 } }), http:JSONEncode() }, { '{"a":[1,2],"b":1}', "null" })
    expect_eq(http:JSONDecode("[1, null, 3]"), { 1, nil, 3 })
    expect_error("runtime error: that is not json", http.JSONDecode, http, "nope")
end)

test("every GUID is new, and in braces unless refused", function()
    local bare = "%x+%-%x+%-%x+%-%x+%-%x+"
    assert(http:GenerateGUID():match(`^\{{bare}}$`) and #http:GenerateGUID(0) == 38)
    assert(http:GenerateGUID(false):match(`^{bare}$`))
    assert(http:GenerateGUID() ~= http:GenerateGUID())
end)
