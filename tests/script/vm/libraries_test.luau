-- What the libraries answer for numbers beyond the ends of their integers.

local function named(f)
    return function(...)
        return f(...)
    end
end

place_test("a shift or rotation by any count gives the word's own answer", function()
    local shifts = {
        { bit32.lshift, 1, 2 ^ 40, 0 },
        { bit32.lshift, 2, -2 ^ 63, 0 },
        { bit32.rshift, 1, -2 ^ 40, 0 },
        { bit32.rshift, 2 ^ 31, math.huge, 0 },
        { bit32.arshift, -1, 2 ^ 40, 2 ^ 32 - 1 },
        { bit32.arshift, 2 ^ 31, -2 ^ 40, 0 },
        -- NaN counts as 0, as wherever the libraries read an integer.
        { bit32.arshift, -1, 0 / 0, 2 ^ 32 - 1 },
        { bit32.lrotate, 1, 2 ^ 53, 1 },
        { bit32.lrotate, 1, 2 ^ 40 + 1, 2 },
        { bit32.lrotate, 1, -2 ^ 63, 1 },
        { bit32.rrotate, 1, 2 ^ 40 + 1, 2 ^ 31 },
        { bit32.rrotate, 1, -(2 ^ 40 + 1), 2 },
    }
    for _, case in shifts do
        local f, word, count, expected = table.unpack(case)
        expect_eq(f(word, count), expected)
        expect_eq(named(f)(word, count), expected)
    end
    -- Written out, so that the compiler may fold or inline the call.
    expect_eq(bit32.lrotate(1, 2 ^ 40 + 1), 2)
    expect_eq(bit32.rrotate(1, -2 ^ 31), 1)
    expect_eq(bit32.lshift(1, 2 ^ 40), 0)
end)

place_test("a field beyond the word is refused however far beyond it lies", function()
    expect_error("non-existent bits", bit32.extract, 255, 2 ^ 31 - 1)
    expect_error("non-existent bits", bit32.extract, 255, 0, 2 ^ 63)
    expect_error("field cannot be negative", bit32.extract, 255, -2 ^ 53)
    expect_error("width must be positive", bit32.replace, 0, 1, 0, -2 ^ 31)
    expect_error("non-existent bits", function()
        return bit32.replace(0, 1, 2 ^ 31 - 1, 1)
    end)
    expect_eq(bit32.extract(0xF0, 4, 4), 15)
end)

place_test("ipairs ends at the last int, table.find walks on past it, and select refuses -2^31", function()
    local last = 2 ^ 31 - 1
    local t = { [last - 1] = "a", [last] = "b", [2 ^ 31] = "c" }
    -- ipairs' iterator reads its control as an int, so that a walk past the last one would step in place.
    local inext = ipairs({})
    expect_eq({ inext(t, last - 2) }, { last - 1, "a" })
    expect_eq({ inext(t, last) }, {})
    local walked = {}
    for index, value in inext, t, last - 2 do
        table.insert(walked, { index, value })
    end
    expect_eq(walked, { { last - 1, "a" }, { last, "b" } })
    -- A search goes on past it, to the first nil.
    expect_eq(table.find(t, "b", last), last)
    expect_eq(table.find(t, "c", last - 1), 2 ^ 31)
    expect_eq(table.find(t, "d", last - 1), nil)

    -- Every control below 1 starts from the first character.
    local codes = utf8.codes("h\195\169")
    for _, control in { 0, -1, -2 ^ 31, -2 ^ 53 } do
        expect_eq({ codes("h\195\169", control) }, { 1, 104 })
    end
    expect_eq({ codes("h\195\169", 1) }, { 2, 233 })
    expect_eq({ codes("h\195\169", last) }, {})

    -- With one result, in a vararg function, select takes its built-in form.
    local function pick(index, ...)
        local picked = select(index, ...)
        return picked
    end
    expect_eq(pick(-1, "a", "b"), "b")
    expect_eq(pick(last, "a", "b"), nil)
    expect_error("index out of range", pick, -3, "a", "b")
    expect_error("index out of range", pick, -2 ^ 31, "a", "b")
end)

place_test("a position beyond a table or buffer is an error, not a wrapped one", function()
    local b, other = buffer.create(8), buffer.create(8)
    for _, call in {
        function() buffer.copy(b, 0, other, -2 ^ 63, 2 ^ 63) end,
        function() buffer.copy(b, 0, other, -2 ^ 31) end,
        function() buffer.fill(b, -2 ^ 63, 0) end,
        function() buffer.readbits(b, 2 ^ 63, 1) end,
        function() buffer.writebits(b, 2 ^ 64, 1, 1) end,
    } do
        expect_error("out of bounds", call)
    end
    expect_error("invalid value", table.concat, { 1, 2 }, "", -2 ^ 63, -2 ^ 63 + 1)
    expect_error("invalid value", table.concat, { 1, 2 }, "", 1, 2 ^ 63)
    expect_error("too many elements to move", table.move, { 1, 2, 3 }, 1, 2 ^ 31 - 1, 1)
    expect_eq(table.concat({ 1, 2, 3 }, ",", 2, 3), "2,3")
    expect_eq(table.move({ 1, 2, 3 }, 1, 3, 2), { 1, 1, 2, 3 })
end)

place_test("a date with any fields is its second or nothing", function()
    expect_eq(os.time({ year = 1970, month = 1, day = 1, hour = 0 }), 0)
    expect_eq(os.time({ year = 2000, month = 1, day = 1, hour = 0 }), 946684800)
    -- Months past December count on into the next year; hour 12 is the default.
    expect_eq(os.time({ year = 2000, month = 13, day = 1, hour = 0 }), 978307200)
    expect_eq(os.time({ year = 2000, month = 1, day = 1 }), 946684800 + 12 * 3600)
    -- A NaN month reads as 0, the December before.
    expect_eq(os.time({ year = 2000, month = 0 / 0, day = 1, hour = 0 }), 946684800 - 31 * 86400)
    expect_eq(os.time({ year = 2000, month = -2 ^ 31, day = 1 }), nil)
    expect_eq(os.time({ year = -2 ^ 31, month = 1, day = 1 }), nil)
    expect_eq(os.time({ year = 1969, month = 12, day = 31 }), nil)
    -- The last year that an int holds has no leap day.
    local last = os.time({ year = 2 ^ 31 - 1, month = 12, day = 31 })
    expect_eq(last - os.time({ year = 2 ^ 31 - 2, month = 12, day = 31 }), 365 * 86400)
    expect_eq(os.time({ year = 2 ^ 63, month = 12, day = 31 }), last)
    expect_error("field 'day' missing in date table", os.time, { year = 2000, month = 1 })
end)
