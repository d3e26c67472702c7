-- The globals of every `_test.luau` file. docs/scripting.md tells how to write one.

local function show(value)
    return if type(value) == "string" then string.format("%q", value) else `{tostring(value)} ({typeof(value)})`
end

local function difference(actual, expected, path)
    if type(actual) ~= "table" or type(expected) ~= "table" or rawequal(actual, expected) then
        return actual ~= expected and `{path}expected {show(expected)}, got {show(actual)}`
    end
    for _, side in { expected, actual } do
        for key in side do
            local found = difference(actual[key], expected[key], `{path}at {show(key)}: `)
            if found then
                return found
            end
        end
    end
    return false
end

-- Tables are compared entry by entry, everything else with ==.
function expect_eq(actual, expected)
    local found = difference(actual, expected, "")
    if found then
        error(found, 2)
    end
end

-- For numbers, and for values with a Magnitude.
function expect_near(actual, expected, tolerance)
    local gap = actual - expected
    if not ((if type(gap) == "number" then math.abs(gap) else gap.Magnitude) <= (tolerance or 1e-5)) then
        error(`expected about {show(expected)}, got {show(actual)}`, 2)
    end
end

-- Calling `body(...)` must fail with a text that contains `fragment`.
function expect_error(fragment, body, ...)
    local ok, problem = pcall(body, ...)
    if ok or not string.find(tostring(problem), fragment, 1, true) then
        error(`expected an error with {show(fragment)}, got {if ok then "none" else show(problem)}`, 2)
    end
end

function test(name, body)
    if name == harness.case then
        body()
        harness.finish()
    end
end

place_test, game_script_test = test, test
