-- Follows each finger on the screen and hands it to whoever wants it. A finger is a table with `start` and
-- `position`, in window coordinates; its taker may add the functions `moved(finger, delta)` and `lifted()`.

local UserInputService = game:GetService("UserInputService")

-- Who is asked first for a new finger.
local Fingers = { CONTROLS = 1, SCENE = 2 }

local takers = {}
local down = {}

-- `take(finger)` answers whether it keeps a finger that has just come down outside any button.
function Fingers.offer(rank, take)
    takers[rank] = take
end

local function flat(vector)
    return Vector2.new(vector.X, vector.Y)
end

-- Touches carry no id, so a finger is known by where it came from.
local function indexOf(input)
    local origin = flat(input.Position - input.Delta)
    local nearest, least = nil, math.huge
    for index, finger in down do
        local gap = (finger.position - origin).Magnitude
        if gap < least then
            nearest, least = index, gap
        end
    end
    return nearest
end

UserInputService.TouchStarted:Connect(function(input, processed)
    local finger = { start = flat(input.Position), position = flat(input.Position) }
    table.insert(down, finger)
    for rank = Fingers.CONTROLS, Fingers.SCENE do
        if processed or (takers[rank] and takers[rank](finger)) then
            break
        end
    end
end)

UserInputService.TouchMoved:Connect(function(input)
    local finger = down[indexOf(input)]
    if finger then
        finger.position = flat(input.Position)
        if finger.moved then
            finger:moved(flat(input.Delta))
        end
    end
end)

UserInputService.TouchEnded:Connect(function(input)
    local index = indexOf(input)
    local finger = index and table.remove(down, index)
    if finger and finger.lifted then
        finger.lifted()
    end
end)

return Fingers
