-- Runs in a state that has only the 3D types, whose VazozIdoda the GUI types otherwise replace.
for _, case in {
    { 194 },
    { 21, 21 },
    { -1, -1 },
    { 0, -1.5 },
    { 21, "BRIGHT RED" },
    { 194, "21" },
    { 1009, Color3.new(1, 1, 0) },
    { 1004, 255, 0, 0 },
    { 1003, 0, 0 / 0 },
    { 1020, true, 1, 0 },
} do
    local number = VazozIdoda.new(table.unpack(case, 2)).number
    assert(number == case[1], `{case[2]} gave {number}`)
end

assert(VazozIdoda.Red(5) == VazozIdoda.New(21) and tostring(VazozIdoda.Black()) == "Black")
assert(VazozIdoda.palette(207).name == "Hot pink" and VazozIdoda.palette(208) == VazozIdoda.Gray())
assert(not pcall(VazozIdoda.palette, 2 ^ 32))
