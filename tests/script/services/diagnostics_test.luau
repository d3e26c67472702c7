test("the log's history holds each line with its kind and time", function()
    expect_eq(game:GetLogHistory(), {})
    print("")
    warn("careful")
    task.defer(error, "boom")
    task.wait(0.1)
    harness.take_errors()
    local history, kinds = game:GetLogHistory(), Enum.MessageType
    expect_eq({ #history, history[1].message, history[2].message }, { 3, "", "careful" })
    for index, kind in { kinds.MessageOutput, kinds.MessageWarning, kinds.MessageError } do
        expect_eq(history[index].messageType, kind)
        expect_near(history[index].timestamp, os.time(), 60)
    end
end)

test("the log keeps a line as it was printed, though the terminal sees it blanked", function()
    local line = "a\27[2J\r\nwo chunk:\tc\194\155\127"
    print(line)
    warn(line)
    expect_eq(harness.take_errors(), { "warn: " .. line })
    local history = game:GetLogHistory()
    expect_eq({ history[#history - 1].message, history[#history].message }, { line, line })
end)

test("analytics answer nothing, and the version is fixed", function()
    local names = [[ReleaseDODEventStream ReportToDiagByCountryCode ReportCounter ReportStats SendEventDeferred
        SendEventImmediately SetDODEvent SetDODEventStream TrackEvent UpdateHeartbeatObject GetClientId
        ReportInfluxSeries AddProfilingCheckpoint ApplyLayout flush]]
    for name in names:gmatch("%w+") do
        expect_eq({ name, select("#", game[name](game, 1, {})) }, { name, 0 })
    end
    expect_eq(workspace:GetZiduvoVersion(), "0.2.1.8")
end)
