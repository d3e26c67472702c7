-- Leads the player on a short tour of the village, one errand at a time.
local player = game:GetService("Players").LocalPlayer
local camera = workspace.CurrentCamera
local card = script.Parent.Card
local errandLabel = card.Errand

-- In a narrow window the chat needs the top, and on an upright phone the thumbs need the bottom.
local function placeTheCard()
    local window = camera.ViewportSize
    local fromBottom = if window.X < 640 then 230 else 64
    card.Position = if window.X < 1080
        then UDim2.new(0.5, -140, 1, -fromBottom)
        else UDim2.new(0.5, -140, 0, 10)
end

camera:GetPropertyChangedSignal("ViewportSize"):Connect(placeTheCard)
placeTheCard()

local errands = {
    {
        text = "Walk to the end of the jetty",
        isDone = function(at)
            return at.Z < -68 and math.abs(at.X) < 4
        end,
    },
    {
        text = "Ride the yellow lift up the lookout",
        isDone = function(at)
            return at.Y > 22
        end,
    },
}

local function position()
    local character = player.Character
    local root = character
        and (character:FindFirstChild("HumanoidRootPart") or character:FindFirstChild("Torso"))
    return root and root.CFrame.p
end

for _, errand in ipairs(errands) do
    errandLabel.Text = errand.text
    repeat
        wait(0.25)
        local at = position()
    until at and errand.isDone(at)
end
errandLabel.Text = "What a view! Stay as long as you like."
