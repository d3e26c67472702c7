local encode, decode = harness.to_json, harness.from_json

local function nested(depth, inside)
    return string.rep("[", depth) .. inside .. string.rep("]", depth)
end

test("writes values, with the members of an object sorted", function()
    for _, case in {
        { { b = 1, a = { true }, [10] = 0, [9] = 0, [1.5] = 0, [true] = 0 }, '{"1.5":0,"10":0,"9":0,"a":[true],"b":1}' },
        { { { ["1.5"] = 12, [1.5] = 1 }, {}, x = 3 }, '[{"1.5":1,"1.5":12},{}]' },
        { { 3.0, -0.0, 1e15, 1e-7, 0 / 0, -math.huge }, "[3,0,1000000000000000,0.0000001,NaN,-inf]" },
        { { print, nil, Vector3.zero, false }, "[null,null,null,false]" },
        { '\t\n\r"\\/\8\31\127é\255', '"\\t\\n\\r\\"\\\\/\\u0008\\u001f\127é\u{FFFD}"' },
        { setmetatable({}, { __len = error, __index = error, __iter = error }), "{}" },
    } do
        expect_eq(encode(case[1]), case[2])
    end
end)

test("a table that holds itself ends in null, or in an error when the text grows too large", function()
    local loop = {}
    loop[1] = loop
    expect_eq(encode(loop), nested(17, "null"))
    local bush = { text = string.rep("x", 10000) }
    bush.left, bush.right = bush, bush
    expect_error("that value is too large for json", encode, bush)
end)

test("reads leniently", function()
    for text, written in {
        ["\f [1 +2 -.5e1 5. 1e999 1e-999,] rest"] = "[1,2,-5,5,inf,0]",
        ['{"a":1 "b" : null, "a":[true,null,false],}'] = '{"a":[true,null,false]}',
        ["true, and more"] = "true",
        [nested(17, "")] = nested(16, "{}"),
    } do
        expect_eq(encode(decode(text)), written)
    end
end)

test("decodes escapes", function()
    for escaped, text in {
        [ [[\u0041\u00E9\u0000\b\f\n\/\q]] ] = "Aé\0\b\f\n/q",
        [ [[\ud83d\ude00]] ] = "\u{1F600}",
        [ [[\ude00\ud83d\u0041\ud83d]] ] = "\u{FFFD}\u{FFFD}A\u{FFFD}",
        [ [[\u12 \u+123\u]] ] = "u12 u+123u",
        ["é \n"] = "é \n",
    } do
        expect_eq(decode('"' .. escaped .. '"'), text)
    end
end)

test("refuses what it does not know", function()
    for _, text in
        { "", "True", "nul", "nullx", "NaN", "-inf", "1e", "\v1", "[,1]", "[1,,2]", "[1", '"open', '"\\', '{"a" 1}', "{1:2}", nested(17, "1"), string.rep("[", 1e5) }
    do
        expect_error("that is not json", decode, text)
    end
end)
