-- No server answers the core scripts' remote functions, so the client does.

local storage = game:GetService("ZiduvoReplicatedStorage")

local function answer(name, reply)
    local remote = storage:FindFirstChild(name)
    if remote then
        remote.OnServerInvoke = reply
    end
end

answer("GetFollowRelationships", function()
    return {}
end)
answer("GetServerVersion", function()
    return "0"
end)
answer("SetDialogInUse", function()
    return true
end)
