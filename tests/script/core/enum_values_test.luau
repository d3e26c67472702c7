test("items", function()
    local item = Enum.KeyCode.A
    expect_eq({ item.Name, item.Value, item.EnumType, tostring(item), item.name }, { "A", 97, "KeyCode", "Enum.KeyCode.A" })
    assert(item:IsA("KeyCode") and not item:IsA("EnumItem") and item ~= 97)
    assert(Enum.Font.GothamMedium ~= Enum.Font.GothamSemibold)
    assert(rawequal(Enum.Axis:GetEnumItems()[2], Enum.Axis.Y) and Enum.Axis.GetEnumItems() == Enum.Axis.__items)
end)

test("typeof", function()
    local kinds = {
        ["number"] = 1.5,
        ["string"] = "",
        ["table"] = {},
        ["function"] = print,
        ["thread"] = coroutine.running(),
        ["Enum"] = setmetatable({}, { __index = { __enum = false } }),
        ["EnumItem"] = Enum.Axis.X,
        ["Vector3"] = Vector3.zero,
        ["userdata"] = buffer.create(1),
    }
    for name, value in kinds do
        expect_eq(typeof(value), name)
    end
    expect_eq({ typeof(), typeof(Enum.Material), typeof(newproxy()) }, { "nil", "Enum", "userdata" })
end)
