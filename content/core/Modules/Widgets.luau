-- The pieces of the client's own GUI. Each takes a parent and the properties that set it apart.

local GuiService = game:GetService("GuiService")

local Theme = require(script.Parent.Theme)

local ICON_SIZE = 24

local Widgets = {}

Widgets.CENTRE = Vector2.new(0.5, 0.5)

local function picture(name)
    return `zavaveza://textures/ui/{name}.png`
end

-- Later tables of properties win over earlier ones.
function Widgets.make(className, parent, ...)
    local object = Instance.new(className, parent)
    for _, properties in { ... } do
        for key, value in properties do
            object[key] = value
        end
    end
    return object
end

local make = Widgets.make
local CLEAR = { BackgroundTransparency = 1, Size = UDim2.fromScale(1, 1) }
local CENTRED = { DivaduPoint = Widgets.CENTRE, Position = UDim2.fromScale(0.5, 0.5) }
local TEXT = { TextColor3 = Theme.text, TextSize = Theme.textSize, TextXAlignment = Enum.TextXAlignment.Left }
local ROUNDED = {
    Image = picture("panel"),
    ScaleType = Enum.ScaleType.Slice,
    SliceCenter = Rect.new(11, 11, 13, 13),
    ImageColor3 = Theme.night,
    ImageTransparency = Theme.glass,
}

-- Holds other objects and shows nothing itself.
function Widgets.group(parent, properties)
    return make("Frame", parent, CLEAR, properties)
end

function Widgets.label(parent, properties)
    return make("TextLabel", parent, CLEAR, TEXT, { Text = "" }, properties)
end

function Widgets.textBox(parent, properties)
    return make("TextBox", parent, CLEAR, TEXT, { Text = "" }, properties)
end

-- In the middle of its parent, unless told otherwise.
function Widgets.icon(parent, name, properties)
    local look =
        { Image = picture(name), ImageColor3 = Theme.text, Size = UDim2.fromOffset(ICON_SIZE, ICON_SIZE) }
    return make("ImageLabel", parent, CLEAR, CENTRED, look, properties or {})
end

-- A dark sheet with round corners.
function Widgets.panel(parent, properties)
    return make("ImageLabel", parent, CLEAR, ROUNDED, properties)
end

-- A panel that can be pressed, and lights up under the pointer. Answers the button and its face, which holds
-- what the button shows: the button lies on top, because only the topmost object hears of the pointer.
function Widgets.button(parent, properties, onPress)
    local face = Widgets.panel(parent, properties)
    local button = make("ImageButton", face, CLEAR, { Name = "Button", ZIndex = 2 })
    local colour = face.ImageColor3
    button.MouseEnter:Connect(function()
        face.ImageColor3 = colour:Lerp(Theme.text, 0.15)
    end)
    button.MouseLeave:Connect(function()
        face.ImageColor3 = colour
    end)
    if onPress then
        button.MouseButton1Click:Connect(onPress)
    end
    return button, face
end

-- A screen of its own, with a sheet that covers the whole window and takes every press. Answers both.
function Widgets.cover(name, order, transparency)
    local screen = make("ScreenGui", game:GetService("CoreGui"), { Name = name, DisplayOrder = order })
    local inset = GuiService:GetGuiInset().Y
    local sheet = make("Frame", screen, {
        Active = true,
        BackgroundColor3 = Theme.night,
        BackgroundTransparency = transparency,
        Position = UDim2.fromOffset(0, -inset),
        Size = UDim2.new(1, 0, 1, inset),
    })
    return screen, sheet
end

-- A solid panel in the middle of its parent, narrower than `width` where the window is.
function Widgets.card(parent, width, height)
    local card = make("ImageLabel", parent, CLEAR, ROUNDED, CENTRED, {
        Name = "Card",
        ImageColor3 = Theme.card,
        ImageTransparency = 0,
        Size = UDim2.new(1, -4 * Theme.margin, 0, height),
    })
    make("UISizeConstraint", card, { MaxSize = Vector2.new(width, math.huge) })
    return card
end

-- A line or paragraph across its parent, `top` below the parent's upper edge.
function Widgets.paragraph(parent, top, height, properties)
    return make("TextLabel", parent, CLEAR, TEXT, {
        Position = UDim2.fromOffset(20, top),
        Size = UDim2.new(1, -40, 0, height),
        TextColor3 = Theme.muted,
        TextWrapped = true,
        TextXAlignment = Enum.TextXAlignment.Center,
        TextYAlignment = Enum.TextYAlignment.Top,
    }, properties)
end

function Widgets.title(parent, top, text)
    local look =
        { Text = text, Font = Enum.Font.ArialBold, TextColor3 = Theme.text, TextSize = Theme.titleSize }
    return Widgets.paragraph(parent, top, Theme.titleSize, look)
end

-- A large icon in the middle of its parent's width, `top` below the upper edge.
function Widgets.emblem(parent, name, top, size, colour)
    return Widgets.icon(parent, name, {
        ImageColor3 = colour,
        Position = UDim2.new(0.5, 0, 0, top + size / 2),
        Size = UDim2.fromOffset(size, size),
    })
end

-- The size of plain text, wrapped at `width` if one is given.
function Widgets.measure(text, width)
    return game:GetService("TextService"):GetTextSize(text, Theme.textSize, nil, Vector2.new(width, 0))
end

return Widgets
