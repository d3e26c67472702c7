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

place_test("ipairs and table.find walk on past the int's ends, and select refuses -2^31", function()
    local last = 2 ^ 31 - 1
    local t = { [last - 1] = "a", [last] = "b", [2 ^ 31] = "c" }
    local inext = ipairs({})
    expect_eq({ inext(t, last - 2) }, { last - 1, "a" })
    expect_eq({ inext(t, last) }, { 2 ^ 31, "c" })
    expect_eq({ inext(t, 2 ^ 31) }, {})
    local walked = {}
    for index, value in inext, t, last - 2 do
        table.insert(walked, { index, value })
    end
    expect_eq(walked, { { last - 1, "a" }, { last, "b" }, { 2 ^ 31, "c" } })
    -- A control beyond the int is the number that it is, not the int's end.
    local far = { [2 ^ 40 + 1] = "d", [-2 ^ 40 + 1] = "e", [-2 ^ 31 + 1] = "f", [2 ^ 53] = "g" }
    expect_eq({ inext(far, 2 ^ 40) }, { 2 ^ 40 + 1, "d" })
    expect_eq({ inext(far, 2 ^ 40 + 0.5) }, { 2 ^ 40 + 1, "d" })
    expect_eq({ inext(far, -2 ^ 40) }, { -2 ^ 40 + 1, "e" })
    expect_eq({ inext(far, -2 ^ 31) }, { -2 ^ 31 + 1, "f" })
    expect_eq({ inext(far, 2 ^ 53 - 1) }, { 2 ^ 53, "g" })
    -- No number follows 2^53 or an infinity, so a walk there ends rather than stepping in place.
    for _, control in { 2 ^ 53, 2 ^ 60, math.huge, -math.huge } do
        expect_eq({ inext(far, control) }, {})
    end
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

place_test("a date is its second, or nothing before 1970, for any fields of 64 bits", function()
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
    -- A field beyond an int counts as itself.
    expect_eq(os.time({ year = 1970, month = 1, day = 2 ^ 31 + 1, hour = 0 }), 2 ^ 31 * 86400)
    expect_eq(os.time({ year = 1970, month = 1, day = 1, hour = 0, sec = 2 ^ 40 }), 2 ^ 40)
    expect_eq(os.time({ year = 1970, month = 1, day = 2 ^ 31 + 1, hour = 0, sec = -2 ^ 31 * 86400 }), 0)
    expect_error("field 'year' is out of range", os.time, { year = 2 ^ 63, month = 12, day = 31 })
    expect_error("field 'sec' is out of range", os.time, { year = 2000, month = 1, day = 1, sec = -math.huge })
    expect_error("field 'day' missing in date table", os.time, { year = 2000, month = 1 })
end)

-- Every integer argument of the libraries, past the 32 bits that they read: each row calls with that number
-- and gives what the call answers, as a list of its results, or the error that it fails with. A value is
-- answered for the very number given, or refused; a position that only bounds a walk is clamped.
local function fails(fragment)
    return { fails = fragment }
end

-- Every row that differs is named, so that one failure does not hide another.
local function check(rows)
    local problems = {}
    for _, row in rows do
        local label, call, expected = table.unpack(row)
        local ok, results = pcall(function()
            return table.pack(call())
        end)
        if expected.fails then
            if ok or not string.find(tostring(results), expected.fails, 1, true) then
                table.insert(problems, `{label}: expected an error with "{expected.fails}", got {if ok then "none" else results}`)
            end
        elseif not ok then
            table.insert(problems, `{label}: {results}`)
        else
            results.n = nil
            local same, problem = pcall(expect_eq, results, expected)
            if not same then
                table.insert(problems, `{label}: {problem}`)
            end
        end
    end
    if #problems > 0 then
        error(table.concat(problems, "\n"), 2)
    end
end

-- Keys on either side of the ends of an int, each naming itself.
local function edges()
    local t = {}
    for _, key in { 2 ^ 31 - 1, 2 ^ 31, 2 ^ 31 + 1, 2 ^ 31 + 2, -2 ^ 31, -2 ^ 31 - 1, 1e10 } do
        t[key] = `at {key}`
    end
    return t
end

place_test("a table position beyond an int is that very key", function()
    local function after(f)
        return function()
            local t = edges()
            f(t)
            return t[2 ^ 31 - 1], t[2 ^ 31], t[2 ^ 31 + 1], t[2 ^ 31 + 2]
        end
    end
    check({
        { "insert at 2^31", after(function(t) table.insert(t, 2 ^ 31, "new") end),
            { "at 2147483647", "new", "at 2147483649", "at 2147483650" } },
        { "insert at 1e10", function()
            local t = {}
            table.insert(t, 1e10, "new")
            return t[1e10], t[2 ^ 31 - 1]
        end, { "new" } },
        { "insert at -2^31-1", function()
            local t = {}
            table.insert(t, -2 ^ 31 - 1, "new")
            return t[-2 ^ 31 - 1], t[-2 ^ 31]
        end, { "new" } },
        { "insert at 2^31-1, an int", after(function(t) table.insert(t, 2 ^ 31 - 1, "new") end),
            { "new", "at 2147483648", "at 2147483649", "at 2147483650" } },
        { "insert into a frozen table", function() table.insert(table.freeze({}), 2 ^ 31, 1) end,
            fails("readonly") },
        { "remove at 2^31", function() return table.remove({ 1, 2, 3 }, 2 ^ 31) end, {} },
        { "remove at -2^40", function() return table.remove({ 1, 2, 3 }, -2 ^ 40) end, {} },
        { "unpack 2^31 to 2^31+1", function() return table.unpack(edges(), 2 ^ 31, 2 ^ 31 + 1) end,
            { "at 2147483648", "at 2147483649" } },
        { "unpack 2^31 to 2^31+1 by its global name", function()
            return unpack(edges(), 2 ^ 31, 2 ^ 31 + 1)
        end, { "at 2147483648", "at 2147483649" } },
        { "unpack -2^31-1 to -2^31", function() return table.unpack(edges(), -2 ^ 31 - 1, -2 ^ 31) end,
            { "at -2147483649", "at -2147483648" } },
        { "unpack 2^31+1 to 2^31", function() return table.unpack(edges(), 2 ^ 31 + 1, 2 ^ 31) end, {} },
        { "unpack infinity to infinity", function()
            return table.unpack({ [math.huge] = "up" }, math.huge, math.huge)
        end, { "up" } },
        { "unpack 1 to 2^40", function() return table.unpack({}, 1, 2 ^ 40) end, fails("too many results") },
        { "unpack past 2^53", function() return table.unpack({}, 2 ^ 53, 2 ^ 53 + 2) end,
            fails("index out of range") },
        { "concat 2^31 to 2^31+2", function() return table.concat(edges(), ",", 2 ^ 31, 2 ^ 31 + 2) end,
            { "at 2147483648,at 2147483649,at 2147483650" } },
        { "concat 2^31+2 to 2^31+3", function() return table.concat(edges(), ",", 2 ^ 31 + 2, 2 ^ 31 + 3) end,
            fails("invalid value (nil) at index 2147483651 in table for 'concat'") },
        { "concat 1 to 2^63", function() return table.concat({ 1, 2 }, "", 1, 2 ^ 63) end,
            fails("invalid value (nil) at index 3") },
        { "concat -2^31 alone", function() return table.concat(edges(), "", -2 ^ 31, -2 ^ 31) end,
            { "at -2147483648" } },
        { "find from 2^31", function() return table.find(edges(), "at 2147483650", 2 ^ 31) end, { 2 ^ 31 + 2 } },
        { "find from 2^31, a key before", function() return table.find(edges(), "at 2147483647", 2 ^ 31) end,
            { nil } },
        { "find from -2^40", function() return table.find({ 1 }, 1, -2 ^ 40) end, fails("index out of range") },
        { "move 2^31 to 2^31+1 down to 1", function()
            local t = table.move(edges(), 2 ^ 31, 2 ^ 31 + 1, 1, {})
            return t[1], t[2], t[2 ^ 31 - 1]
        end, { "at 2147483648", "at 2147483649" } },
        { "move 1 to 2 up to 2^31", function()
            local t = table.move({ "a", "b" }, 1, 2, 2 ^ 31)
            return t[2 ^ 31 - 1], t[2 ^ 31], t[2 ^ 31 + 1]
        end, { nil, "a", "b" } },
        { "move 1 to 2 up to 2^31-1, whose end passes the last int", function()
            local t = table.move({ "a", "b" }, 1, 2, 2 ^ 31 - 1)
            return t[2 ^ 31 - 1], t[2 ^ 31]
        end, { "a", "b" } },
        { "move 2^31 to 2^31+1 one up, within the table", after(function(t)
            table.move(t, 2 ^ 31, 2 ^ 31 + 1, 2 ^ 31 + 1)
        end), { "at 2147483647", "at 2147483648", "at 2147483648", "at 2147483649" } },
        { "move 2^31-1 to 2^31 one down, within the table", after(function(t)
            table.move(t, 2 ^ 31, 2 ^ 31 + 2, 2 ^ 31 - 1)
        end), { "at 2147483648", "at 2147483649", "at 2147483650", "at 2147483650" } },
        { "move up past 2^53", function() table.move({ 1, 2 }, 1, 2, 2 ^ 53) end, fails("index out of range") },
        { "move 2^40 elements", function() table.move({}, 1, 2 ^ 40, 1) end, fails("too many elements") },
        { "create 2^40", function() return table.create(2 ^ 40) end, fails("table overflow") },
    })
end)

-- Draws for the seed 42, worked out from the generator's published steps: each in [l, u] is
-- l + (size * draw) >> 32 from one 32-bit draw, or l + (size * draw) >> 64 from two that make 64 bits.
place_test("a random number beyond an int is drawn from its own interval", function()
    local function draws(count, ...)
        local bounds = table.pack(...)
        return function()
            math.randomseed(42)
            local drawn = {}
            for _ = 1, count do
                table.insert(drawn, math.random(table.unpack(bounds, 1, bounds.n)))
            end
            return table.unpack(drawn)
        end
    end
    local function seeded(seed)
        return function()
            math.randomseed(seed)
            return math.random(1, 100), math.random(1, 100), math.random(1, 100), math.random(1, 100)
        end
    end
    check({
        { "random 1 to 100, as before", draws(4, 1, 100), { 56, 23, 5, 93 } },
        { "random 2^31 to 2^31+1", draws(4, 2 ^ 31, 2 ^ 31 + 1), { 2 ^ 31, 2 ^ 31 + 1, 2 ^ 31 + 1, 2 ^ 31 + 1 } },
        { "random 3e9 to 4e9", draws(3, 3e9, 4e9), { 3220729931, 3920273724, 3763550008 } },
        { "random -2^40 to -2^40+1", draws(4, -2 ^ 40, -2 ^ 40 + 1),
            { -2 ^ 40, -2 ^ 40 + 1, -2 ^ 40 + 1, -2 ^ 40 + 1 } },
        { "random 2^40", draws(3, 2 ^ 40), { 242695125902, 1011851660044, 839532112266 } },
        { "random over every int", draws(3, -2 ^ 31, 2 ^ 31 - 1), { -1199455813, 1805061899, 1131938665 } },
        { "random 2^53 + 2", draws(1, 2 ^ 53 + 2), fails("interval must lie within [-2^53, 2^53]") },
        { "random -2^60 to 0", draws(1, -2 ^ 60, 0), fails("interval must lie within [-2^53, 2^53]") },
        { "random 3e9 to 2e9", draws(1, 3e9, 2e9), fails("interval is empty") },
        { "random -2^40", draws(1, -2 ^ 40), fails("interval is empty") },
        { "random NaN, which reads as 0", draws(1, 0 / 0), fails("interval is empty") },
        { "seed 2^31-1, as before", seeded(2 ^ 31 - 1), { 2, 69, 93, 76 } },
        { "seed -5, as before", seeded(-5), { 22, 74, 99, 60 } },
        { "seed 2^40", seeded(2 ^ 40), { 78, 19, 43, 10 } },
        { "seed 2^40 + 1", seeded(2 ^ 40 + 1), { 31, 11, 83, 90 } },
        -- Seeds count modulo 2^64.
        { "seed 2^64 + 2^12", seeded(2 ^ 64 + 2 ^ 12), { 66, 30, 79, 85 } },
        { "seed -2^63", seeded(-2 ^ 63), { 26, 21, 86, 26 } },
        { "seed 2^63", seeded(2 ^ 63), { 26, 21, 86, 26 } },
        { "seed infinity", seeded(math.huge), fails("seed must be finite") },
    })
end)

place_test("a number beyond an int is read as itself by the other libraries", function()
    local b = buffer.create(8)
    local function written(write, read, value)
        return function()
            write(b, 0, value)
            return read(b, 0)
        end
    end
    local function band(x)
        return bit32.band(x)
    end
    check({
        -- The word of a number is its remainder modulo 2^32, in each form that the compiler gives a call.
        { "band 2^63", function() return bit32.band(2 ^ 63), band(2 ^ 63), pcall(bit32.band, 2 ^ 63) end,
            { 0, 0, true, 0 } },
        { "band 2^63, folded by the compiler", harness.load("return bit32.band(2^63), bit32.bnot(-2^63 - 2^11)"),
            { 0, 2047 } },
        { "band 2^63 + 2^11", function() return bit32.band(2 ^ 63 + 2 ^ 11), band(2 ^ 63 + 2 ^ 11) end,
            { 2048, 2048 } },
        { "band 2^64 + 2^12", function() return band(2 ^ 64 + 2 ^ 12) end, { 4096 } },
        { "bor -2^63 - 2^11", function() return bit32.bor(-2 ^ 63 - 2 ^ 11) end, { 2 ^ 32 - 2048 } },
        { "bnot 2^63", function() return bit32.bnot(2 ^ 63) end, { 2 ^ 32 - 1 } },
        { "band 2^53 + 2, as before", function() return band(2 ^ 53 + 2) end, { 2 } },
        { "band infinity, as NaN", function() return bit32.band(math.huge), band(-math.huge), band(0 / 0) end,
            { 0, 0, 0 } },
        { "writeu32 2^63 + 2^11", written(buffer.writeu32, buffer.readu32, 2 ^ 63 + 2 ^ 11), { 2048 } },
        { "writei32 -2^63 - 2^11", written(buffer.writei32, buffer.readi32, -2 ^ 63 - 2 ^ 11), { -2048 } },
        { "readu8 at 2^40", function() return buffer.readu8(b, 2 ^ 40) end, fails("out of bounds") },
        { "readstring of 2^40", function() return buffer.readstring(b, 0, 2 ^ 40) end, fails("out of bounds") },
        { "writestring of 2^40", function() buffer.writestring(b, 0, "abc", 2 ^ 40) end,
            fails("string length overflow") },
        { "readbits of 2^40", function() return buffer.readbits(b, 0, 2 ^ 40) end, fails("bit count") },
        { "create 2^40", function() return buffer.create(2 ^ 40) end, fails("block too big") },

        { "format %d 2^53", function() return string.format("%d", 2 ^ 53) end, { "9007199254740992" } },
        { "format %d -2^63", function() return string.format("%d", -2 ^ 63) end, { "-9223372036854775808" } },
        { "format %d 2^63", function() return string.format("%d", 2 ^ 63) end, fails("integer overflow") },
        { "format %i infinity", function() return string.format("%i", math.huge) end, fails("integer overflow") },
        { "format %x 2^63", function() return string.format("%x", 2 ^ 63) end, { "8000000000000000" } },
        { "format %u 2^64 - 2^11", function() return string.format("%u", 2 ^ 64 - 2 ^ 11) end,
            { "18446744073709549568" } },
        { "format %X -1, as before", function() return string.format("%X", -1) end, { "FFFFFFFFFFFFFFFF" } },
        { "format %x 2^64", function() return string.format("%x", 2 ^ 64) end, fails("integer overflow") },
        { "format %o -2^63 - 2^11", function() return string.format("%o", -2 ^ 63 - 2 ^ 11) end,
            fails("integer overflow") },
        { "format %c 2^32 + 65", function() return string.format("%c", 2 ^ 32 + 65) end, { "A" } },
        { "format %c 2^40 + 66", function() return string.format("%c", 2 ^ 40 + 66) end, { "B" } },
        { "format %c 2^63", function() return string.format("%c", 2 ^ 63) end, fails("integer overflow") },
        { "pack i8 2^63", function() return string.pack("<i8", 2 ^ 63) end, fails("integer overflow") },
        { "pack l -2^63", function() return string.pack("<l", -2 ^ 63) end, { "\0\0\0\0\0\0\0\128" } },
        { "pack I8 2^63", function() return string.pack("<I8", 2 ^ 63) end, { "\0\0\0\0\0\0\0\128" } },
        { "pack I8 2^64", function() return string.pack("<I8", 2 ^ 64) end, fails("unsigned overflow") },
        { "pack I4 2^32", function() return string.pack("<I4", 2 ^ 32) end, fails("unsigned overflow") },
        { "rep 2^40", function() return string.rep("ab", 2 ^ 40) end, fails("resulting string too large") },
        { "rep of nothing 2^40", function() return string.rep("", 2 ^ 40) end, { "" } },
        { "rep -2^40", function() return string.rep("ab", -2 ^ 40) end, { "" } },
        { "char 2^32 + 65", function() return string.char(2 ^ 32 + 65) end, fails("invalid value") },
        { "utf8.char 2^32 + 65", function() return utf8.char(2 ^ 32 + 65) end, fails("value out of range") },
        { "utf8.offset 2^40", function() return utf8.offset("abc", 2 ^ 40), utf8.offset("abc", -2 ^ 40) end,
            { nil, nil } },

        -- Positions that bound a walk over a text stop at its ends.
        { "sub 2 to 2^53", function() return string.sub("hello", 2, 2 ^ 53), ("hello"):sub(-2 ^ 40, 2) end,
            { "ello", "he" } },
        { "byte at 2^40", function() return string.byte("hello", 2 ^ 40) end, {} },
        { "find from 2^40 and -2^40", function()
            return string.find("hello", "l", 2 ^ 40), string.find("hello", "l", -2 ^ 40)
        end, { nil, 3, 3 } },
        { "gsub at most 2^40 times", function() return string.gsub("aaa", "a", "b", 2 ^ 40) end, { "bbb", 3 } },
        { "unpack from 2^40", function() return string.unpack("<i4", "\1\0\0\0", 2 ^ 40) end,
            fails("initial position out of string") },
        { "utf8.codepoint at 2^40", function() return utf8.codepoint("abc", 2 ^ 40) end, fails("out of range") },
        { "utf8.len to 2^40", function() return utf8.len("abc", 1, 2 ^ 40) end, fails("final position") },

        { "ldexp by 2^40 and -2^40", function() return math.ldexp(1, 2 ^ 40), math.ldexp(2 ^ 1000, -2 ^ 40) end,
            { math.huge, 0 } },
        { "noise at 2^40, which repeats every 256", function()
            return math.noise(2 ^ 40, 0.5, 0.25) == math.noise(0, 0.5, 0.25),
                math.noise(0.5, 2 ^ 40 + 256, 0.25) == math.noise(0.5, 0, 0.25),
                math.noise(0.5, 0.25, -2 ^ 40) == math.noise(0.5, 0.25, 0),
                math.noise(1e300, 0.5, 0.25) == math.noise(0, 0.5, 0.25)
        end, { true, true, true, true } },
        { "select 2^40 and -2^40", function() return select(2 ^ 40, "a", "b") end, {} },
        { "select -2^40", function() return select(-2 ^ 40, "a", "b") end, fails("index out of range") },
        { "tonumber in base 2^32 + 2", function() return tonumber("10", 2 ^ 32 + 2) end,
            fails("base out of range") },
        { "error at level 2^40", function() return pcall(error, "plain", 2 ^ 40) end, { false, "plain" } },
        { "date of 2^63", function() return os.date("!*t", 2 ^ 63), os.date("!*t", -2 ^ 63) end, { nil, nil } },
        -- The first second of the year 2^31, and of the last year that the calendar holds, 2^31 - 1 + 1900.
        { "date in a year past the int", function()
            local first, last = os.date("!*t", 67767976233532800), os.date("!*t", 67768036160140800)
            return first.year, first.month, first.day, first.hour, last.year, last.month, last.day
        end, { 2 ^ 31, 1, 1, 0, 2 ^ 31 + 1899, 1, 1 } },
        { "difftime of whole seconds, as before", function() return os.difftime(10, 3.5) end, { 7 } },
        { "difftime past 64 bits", function()
            return os.difftime(2 ^ 64, 2 ^ 63), os.difftime(1e300), os.difftime(-2 ^ 64, 0.5)
        end, { 2 ^ 63, 1e300, -2 ^ 64 } },
        { "debug.info at level 2^40", function() return debug.info(2 ^ 40, "s") end, {} },
        { "debug.traceback from level 2^40", function() return debug.traceback("plain", 2 ^ 40) end,
            { "plain\n" } },
    })
end)
