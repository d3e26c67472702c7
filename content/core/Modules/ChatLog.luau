-- The latest chat lines, as bubbles below the top bar.

local Hud = require(script.Parent.Hud)
local Theme = require(script.Parent.Theme)
local Widgets = require(script.Parent.Widgets)

local MOST_LINES = 10
local MOST_CHARACTERS = 200
local FRESH_SECONDS = 20
local PADDING = Vector2.new(10, 5)
local GAP = 3

local ChatLog = {}

-- Oldest first. The tree never reuses an id, so the oldest line's bubble serves the next one.
local lines = {}

local function newLine()
    local bubble = Widgets.panel(Hud.screen, { Name = "ChatLine", Visible = false })
    local inside = {
        Position = UDim2.fromOffset(PADDING.X, PADDING.Y),
        Size = UDim2.new(1, 1 - 2 * PADDING.X, 1, -2 * PADDING.Y),
        TextYAlignment = Enum.TextYAlignment.Top,
        TextWrapped = true,
    }
    bubble.ClipsDescendants = true
    return { bubble = bubble, speaker = Widgets.label(bubble, inside), words = Widgets.label(bubble, inside) }
end

-- One short line, so that nobody can fill the screen or put words under another's name.
local function tame(text)
    return (text:sub(1, (utf8.offset(text, MOST_CHARACTERS + 1) or 0) - 1):gsub("[%c ]+", " "))
end

function ChatLog.add(name, message)
    local line = if #lines == MOST_LINES then table.remove(lines, 1) else newLine()
    local prefix = `{tame(name)}: `
    line.speaker.Text, line.speaker.TextColor3 = prefix, Hud.colourOf(name)
    -- A label has one colour, so the words leave room for the name's.
    local indent = math.ceil(Widgets.measure(prefix).X / Widgets.measure(" ").X)
    line.words.Text = string.rep(" ", indent) .. tame(message)
    line.freshUntil = tick() + FRESH_SECONDS
    table.insert(lines, line)
end

-- Shows the newest lines that fit: only the fresh ones, unless `all`.
function ChatLog.show(all)
    local regions = Hud.regions()
    local width = regions.chatWidth - 2 * PADDING.X
    local allowed = Hud.allows(Enum.CoreGuiType.Chat)

    local first, height = #lines + 1, 0
    while allowed and first > 1 and (all or lines[first - 1].freshUntil > tick()) do
        local line = lines[first - 1]
        local text = Widgets.measure(line.words.Text, width)
        line.size = Vector2.new(math.ceil(math.min(text.X, width)), text.Y) + PADDING * 2
        height += line.size.Y + GAP
        if height > regions.chatHeight and first <= #lines then
            break
        end
        first -= 1
    end

    local top = Theme.margin
    for index, line in lines do
        line.bubble.Visible = index >= first
        if index >= first then
            line.bubble.Position = UDim2.fromOffset(Theme.margin, top)
            line.bubble.Size = UDim2.fromOffset(line.size.X, line.size.Y)
            top += line.size.Y + GAP
        end
    end
end

return ChatLog
