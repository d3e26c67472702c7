-- The DodUtility module: helpers that older places load with LoadLibrary("DodUtility").

local utility = {}

local ESCAPES = {
    ["\b"] = "\\b",
    ["\t"] = "\\t",
    ["\n"] = "\\n",
    ["\f"] = "\\f",
    ["\r"] = "\\r",
    ['"'] = '\\"',
    ["\\"] = "\\\\",
    ["/"] = "\\/",
}

local function quote(text)
    local escaped = string.gsub(text, '[%c"\\/]', function(character)
        return ESCAPES[character] or string.format("\\u%04X", string.byte(character))
    end)
    return `"{escaped}"`
end

-- The largest key of a table whose keys are all positive whole numbers; nil for any other table.
local function array_length(value)
    local length = 0
    for key in pairs(value) do
        if type(key) ~= "number" or key < 1 or key % 1 ~= 0 then
            return nil
        end
        length = math.max(length, key)
    end
    return length
end

local function encode(value)
    local kind = type(value)
    if value == nil then
        return "null"
    elseif kind == "boolean" or kind == "number" then
        return tostring(value)
    elseif kind == "string" then
        return quote(value)
    elseif kind ~= "table" then
        error(string.format("Encoding of %s unsupported", tostring(value)), 0)
    end

    local pieces = {}
    local length = array_length(value)
    if length then
        for position = 1, length do
            pieces[position] = encode(value[position])
        end
        return `[{table.concat(pieces, ",")}]`
    end
    for key, member in pairs(value) do
        table.insert(pieces, `{quote(tostring(key))}:{encode(member)}`)
    end
    return "{" .. table.concat(pieces, ",") .. "}"
end

-- Each reader takes the text and a position, and answers what it read and the position after it.
local read_value

local function skip_blanks(text, at)
    while true do
        at = string.find(text, "%S", at) or #text + 1
        local opening = string.sub(text, at, at + 1)
        if opening == "//" then
            at = string.find(text, "[\r\n]", at) or #text + 1
        elseif opening == "/*" then
            local closing = string.find(text, "*/", at + 2, true)
            local nested = string.find(text, "/*", at + 2, true)
            if not closing then
                error("Invalid comment: it is never closed", 0)
            elseif nested and nested < closing then
                error("Invalid comment: comments cannot be nested", 0)
            end
            at = closing + 2
        else
            return at
        end
    end
end

local UNESCAPES = { t = "\t", n = "\n", f = "\f", r = "\r", b = "\b" }

local function code_unit_at(text, at)
    local digits = string.match(text, "^\\u(%x%x%x%x)", at)
    return digits and tonumber(digits, 16)
end

local function read_escape(text, at)
    local unit = code_unit_at(text, at)
    if not unit then
        local character = string.sub(text, at + 1, at + 1)
        return UNESCAPES[character] or character, at + 2
    elseif unit < 0xD800 or unit > 0xDFFF then
        return utf8.char(unit), at + 6
    end
    local low = unit < 0xDC00 and code_unit_at(text, at + 6)
    if low and low >= 0xDC00 and low <= 0xDFFF then
        return utf8.char(0x10000 + (unit - 0xD800) * 0x400 + (low - 0xDC00)), at + 12
    end
    return "\u{FFFD}", at + 6
end

local function read_string(text, at)
    local pieces = {}
    at += 1
    while true do
        local stop = string.find(text, '["\\]', at)
        if not stop then
            error("Error reading string: it is never closed", 0)
        end
        table.insert(pieces, string.sub(text, at, stop - 1))
        if string.sub(text, stop, stop) == '"' then
            return table.concat(pieces), stop + 1
        end
        local piece
        piece, at = read_escape(text, stop)
        table.insert(pieces, piece)
    end
end

-- Calls `read_item` for each comma-separated item up to `closing`.
local function read_items(text, at, what, closing, read_item)
    at = skip_blanks(text, at + 1)
    if string.sub(text, at, at) == closing then
        return at + 1
    end
    while true do
        at = skip_blanks(text, read_item(at))
        local separator = string.sub(text, at, at)
        if separator == closing then
            return at + 1
        elseif separator ~= "," then
            error(`Invalid {what}: expected ',' or '{closing}' at position {at}`, 0)
        end
        at = skip_blanks(text, at + 1)
    end
end

local function read_array(text, start)
    local array, length = {}, 0
    local stop = read_items(text, start, "array", "]", function(at)
        length += 1
        array[length], at = read_value(text, at)
        return at
    end)
    return array, stop
end

local function read_object(text, start)
    local object = {}
    local stop = read_items(text, start, "object", "}", function(at)
        if string.sub(text, at, at) ~= '"' then
            error(`Invalid object: expected a key at position {at}`, 0)
        end
        local key
        key, at = read_string(text, at)
        at = skip_blanks(text, at)
        if string.sub(text, at, at) ~= ":" then
            error(`Invalid object: expected ':' at position {at}`, 0)
        end
        object[key], at = read_value(text, at + 1)
        return at
    end)
    return object, stop
end

local READERS = { ["{"] = read_object, ["["] = read_array, ['"'] = read_string }

function read_value(text, at)
    at = skip_blanks(text, at)
    local reader = READERS[string.sub(text, at, at)]
    if reader then
        return reader(text, at)
    end
    local digits = string.match(text, "^[-+%d.][-+%d.eE]*", at)
    if digits then
        return tonumber(digits) or error(`Invalid number: {digits}`, 0), at + #digits
    end
    local word = string.match(text, "^%a*", at)
    if word == "null" then
        return nil, at + #word
    elseif word == "true" or word == "false" then
        return word == "true", at + #word
    end
    error(`Invalid value at position {at}`, 0)
end

local function deprecated(name, replacement)
    pcall(warn, `DodUtility.{name} is deprecated, please use Game:GetService('HttpService'):{replacement}() instead.`)
end

function utility.DecodeJSON(text)
    deprecated("DecodeJSON", "JSONDecode")
    if type(text) ~= "string" then
        print("DodUtil.DecodeJSON expects string argument!")
        return nil
    end
    return (read_value(text, 1))
end

function utility.EncodeJSON(value)
    deprecated("EncodeJSON", "JSONEncode")
    return encode(value)
end

function utility.MakeWedge(x, y, z, _defaultmaterial)
    return game:GetService("Terrain"):AutowedgeCell(x, y, z)
end

local CELL_STUDS = 4

local function new_selection_box(container)
    local part = Instance.new("Part")
    part.Name = "SelectionPart"
    part.Transparency = 1
    part.Divadued = true
    part.Locked = true
    part.CanCollide = false
    part.FormFactor = Enum.FormFactor.Custom
    part.Archivable = false
    part.Parent = container

    local box = Instance.new("SelectionBox")
    box.Adornee = part
    box.Archivable = false
    box.Parent = container
    return box
end

-- The frame and size of a box for each cell of the region that holds terrain.
local function filled_cells(terrain, region)
    local cell = Vector3.new(CELL_STUDS, CELL_STUDS, CELL_STUDS)
    local reach = region.Size / 2 - cell / 2
    local low, high = (region.CFrame.p - reach) / CELL_STUDS, (region.CFrame.p + reach) / CELL_STUDS
    local shapes = {}
    for y = math.floor(low.Y), math.floor(high.Y) do
        for z = math.floor(low.Z), math.floor(high.Z) do
            for x = math.floor(low.X), math.floor(high.X) do
                local material = terrain:GetCell(x, y, z)
                if typeof(material) == "EnumItem" and material ~= Enum.CellMaterial.Empty then
                    local centre = Vector3.new(x, y, z) * CELL_STUDS + cell / 2
                    table.insert(shapes, { CFrame = CFrame.new(centre), Size = cell })
                end
            end
        end
    end
    return shapes
end

function utility.SelectTerrainRegion(regionToSelect, color, selectEmptyCells, selectionParent)
    local terrain = workspace:FindFirstChild("Terrain")
    if not terrain then
        return
    end

    local container = Instance.new("Model")
    container.Name = "SelectionContainer"
    container.Archivable = false
    container.Parent = selectionParent or workspace

    local boxes, shown = {}, nil

    local function redraw(region)
        local shapes = if selectEmptyCells then { region } else filled_cells(terrain, region)
        for position, shape in shapes do
            boxes[position] = boxes[position] or new_selection_box(container)
            local part = boxes[position].Adornee
            part.Size, part.CFrame = shape.Size, shape.CFrame
        end
        for position, box in boxes do
            box.Visible = position <= #shapes
        end
        shown = region
    end

    local function update(region, newColor)
        if region and region ~= shown then
            redraw(region)
        end
        color = newColor or color
        if color then
            for _, box in boxes do
                box.Color = color
            end
        end
    end

    local function destroy()
        container:Destroy()
    end

    update(regionToSelect)
    return update, destroy
end

function utility.CreateSignal()
    local signal, connections = {}, {}
    local bindable = Instance.new("BindableEvent")

    local function check_receiver(receiver, method)
        if receiver ~= signal then
            error(`{method} must be called with ':', not '.'`, 3)
        end
    end

    function signal:connect(handler)
        check_receiver(self, "connect")
        if type(handler) ~= "function" then
            error("Argument #1 of connect must be a function, got a " .. type(handler), 2)
        end
        local connection = bindable.Event:Connect(handler)
        connections[connection] = true
        return {
            disconnect = function()
                connection:Disconnect()
                connections[connection] = nil
            end,
        }
    end

    function signal:disconnect()
        check_receiver(self, "disconnect")
        for connection in connections do
            connection:Disconnect()
        end
        table.clear(connections)
    end

    function signal:wait()
        check_receiver(self, "wait")
        return bindable.Event:Wait()
    end

    function signal:fire(...)
        check_receiver(self, "fire")
        bindable:Fire(...)
    end

    return signal
end

local Create = {}

function Create.E(eventName)
    return { eventName = eventName }
end

local function build(className, body)
    local instance = Instance.new(className)
    local constructor
    for key, value in pairs(body or {}) do
        if type(key) == "string" then
            instance[key] = value
        elseif type(key) == "number" then
            if typeof(value) ~= "Instance" then
                error("Bad entry in Create body: Numeric keys must be paired with children, got a: " .. type(value), 3)
            end
            value.Parent = instance
        elseif key == Create and type(value) == "function" then
            if constructor then
                error("Bad entry in Create body: Only one constructor function is allowed", 3)
            end
            constructor = value
        elseif type(key) == "table" and key.eventName and type(value) == "function" then
            instance[key.eventName]:Connect(value)
        else
            error(`Bad entry ({key} => {value}) in Create body`, 3)
        end
    end
    if constructor then
        constructor(instance)
    end
    return instance
end

utility.Create = setmetatable(Create, {
    __call = function(_, className)
        if type(className) ~= "string" then
            error("Argument of Create must be a string", 2)
        end
        return function(body)
            return build(className, body)
        end
    end,
})

local HELP = {
    DecodeJSON = "DecodeJSON(text) answers the value that a JSON text describes.",
    EncodeJSON = "EncodeJSON(value) answers the value as JSON text.",
    MakeWedge = "MakeWedge(x, y, z) shapes the terrain cell there to fit its neighbours, and answers whether it did.",
    SelectTerrainRegion = "SelectTerrainRegion(region, color, selectEmptyCells, parent) outlines a region, or only "
        .. "its filled cells. It answers two functions: update(region, color) and destroy().",
    CreateSignal = "CreateSignal() answers a signal with the methods connect, wait, fire and disconnect.",
    ["Signal:connect"] = "signal:connect(f) calls f at each fire, and answers a connection with a disconnect method.",
    ["Signal:wait"] = "signal:wait() waits for the next fire and answers its arguments.",
    ["Signal:fire"] = "signal:fire(...) hands its arguments to every connected function and waiting thread.",
    ["Signal:disconnect"] = "signal:disconnect() ends every connection of the signal.",
    Create = "Create(className)(body) makes an instance. In the body, text keys are properties, numeric keys are "
        .. "children, Create.E(name) keys connect events, and the key Create names a function that runs last.",
}

for _, name in { "DecodeJSON", "EncodeJSON", "MakeWedge", "SelectTerrainRegion", "CreateSignal" } do
    HELP[utility[name]] = HELP[name]
end

function utility.Help(topic)
    return HELP[topic]
end

return utility
