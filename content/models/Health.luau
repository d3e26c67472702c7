-- Gives the local character back its health, a little at a time, for as long as it lives.

-- The share of MaxHealth given back in a second.
local RATE = 0.01
-- Seconds between two gifts.
local PAUSE = 1

local character = script.Parent
local player = game:GetService("Players").LocalPlayer
if not player or player.Character ~= character then
    return
end

local humanoid = character:FindFirstChildOfClass("Humanoid")
if not humanoid then
    return
end

while humanoid.Health > 0 and character.Parent do
    local waited = wait(PAUSE)
    local health, most = humanoid.Health, humanoid.MaxHealth
    if health > 0 and health < most then
        humanoid.Health = math.min(health + RATE * most * waited, most)
    end
end
