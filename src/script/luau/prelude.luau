-- The globals that every state gets before it is sandboxed: the task library, error handling, `require`,
-- and the instance methods that have to wait or to call back into scripts.

-- Starts a coroutine at once and reports its failure to the output log.
local spawn_now = ...

local queue_resume, queue_thread, thread_id, clock = __queue_resume, __queue_thread, __thread_id, __clock
local yield, type, warn = coroutine.yield, type, warn

-- How long a thread sleeps between two looks at something that has no signal.
local POLL_SECONDS = 0.03
local MODULE_PATIENCE_SECONDS = 10

local function task_wait(seconds)
    local before = clock()
    queue_resume(seconds or 0)
    yield()
    return clock() - before
end

local function task_defer(f, ...)
    return queue_thread(f, 0, ...)
end

local function task_delay(seconds, f, ...)
    return queue_thread(f, seconds or 0, ...)
end

local function task_cancel(thread)
    if thread and coroutine.status(thread) == "suspended" then
        coroutine.close(thread)
    end
end

task = { wait = task_wait, spawn = spawn_now, defer = task_defer, delay = task_delay, cancel = task_cancel }

tick = clock

function wait(seconds)
    local waited = task_wait(seconds)
    return waited, clock()
end

function spawn(f)
    return task_defer(f)
end

function delay(seconds, f)
    return task_delay(seconds, f)
end

Spawn, Delay = spawn, delay

-- The engine raises its errors as userdata; scripts expect to catch text.
local raw_pcall, raw_xpcall = pcall, xpcall

local function as_text(problem)
    return if type(problem) == "userdata" then tostring(problem) else problem
end

local function settle(ok, ...)
    if ok then
        return true, ...
    end
    return false, as_text((...))
end

local function protected(...)
    return settle(raw_pcall(...))
end

pcall, ypcall = protected, protected

function xpcall(f, handler, ...)
    return raw_xpcall(f, function(problem)
        return handler(as_text(problem))
    end, ...)
end

if debug then
    for _, name in { "profilebegin", "profileend", "setmemorycategory", "resetmemorycategory" } do
        debug[name] = debug[name] or function() end
    end

    local raw_traceback = debug.traceback
    function debug.traceback(message, level, level_after_thread)
        if type(message) == "thread" then
            message, level = level, level_after_thread
        end
        return raw_traceback(if message == nil then "" else tostring(message), level)
    end
end

for _, name in { "nfcnormalize", "nfdnormalize" } do
    utf8[name] = utf8[name] or function(text)
        return text
    end
end

function UserSettings()
    return {
        GameSettings = settings():FindFirstChild("UserGameSettings"),
        GetService = function(_, name)
            return settings():FindFirstChild(name)
        end,
        IsUserFeatureEnabled = function()
            return false
        end,
    }
end

local module_results, module_loaders = {}, {}
local RETURNED_NIL = {}

local function await_module(key)
    local waited = 0
    while module_loaders[key] do
        if module_loaders[key] == thread_id() then
            error("that module requires itself")
        end
        waited += task_wait(POLL_SECONDS)
        if waited > MODULE_PATIENCE_SECONDS then
            error("that module never finished loading")
        end
    end
end

local function load_module(module, key)
    module_loaders[key] = thread_id()
    local ok, result = protected(__module_function, module)
    if ok then
        ok, result = protected(result)
    end
    module_loaders[key] = nil
    if not ok then
        error(result)
    end
    module_results[key] = if result == nil then RETURNED_NIL else result
end

function require(module)
    if type(module) ~= "userdata" then
        error("Attempted to call require with invalid argument(s).", 2)
    end
    local key = __module_key(module)
    await_module(key)
    if module_results[key] == nil then
        load_module(module, key)
    end
    local result = module_results[key]
    return if rawequal(result, RETURNED_NIL) then nil else result
end

function LoadLibrary(name)
    return if name == "DodUtility" then require(game:FindFirstChild("DodUtility")) else nil
end

function __unbind_action(name)
    local order = __action_order()
    local position = table.find(order, name)
    if position then
        table.remove(order, position)
    end
    __actions()[name] = nil
end

function __bind_action(name, handler, _touch, ...)
    __unbind_action(name)
    __actions()[name] = { handler = handler, keys = { ... } }
    table.insert(__action_order(), name)
end

function __bind_core_action(_service, name, handler, touch, ...)
    __bind_action(name, handler, touch, ...)
end

function __unbind_core_action(_service, name)
    __unbind_action(name)
end

__playerActionKeys = {
    CharacterForward = { W = true, Up = true },
    CharacterBackward = { S = true, Down = true },
    CharacterLeft = { A = true, Left = true },
    CharacterRight = { D = true, Right = true },
    CharacterJump = { Space = true },
}

function __action_matches(bound, keyName)
    local keys = __playerActionKeys[bound]
    return bound == keyName or (keys ~= nil and keys[keyName] ~= nil)
end

local function listens_to(action, keyName)
    for _, key in action.keys do
        if __action_matches(if type(key) == "userdata" then key.Name else key, keyName) then
            return true
        end
    end
    return false
end

function __run_action(keyName, state, inputObject)
    -- Handlers may bind and unbind while we call them, so walk a copy.
    local order, actions = table.clone(__action_order()), table.clone(__actions())
    for position = #order, 1, -1 do
        local name = order[position]
        local action = actions[name]
        if action and listens_to(action, keyName) then
            local ok, answer = protected(action.handler, name, state, inputObject)
            if not ok then
                warn(answer)
            end
            if not (ok and type(answer) == "userdata" and answer.Name == "Pass") then
                return true
            end
        end
    end
    return false
end

function __unbind_render_step(_service, name)
    local steps = __render_steps()
    if steps[name] then
        steps[name]:Disconnect()
        steps[name] = nil
    end
end

function __bind_render_step(service, name, _priority, callback)
    __unbind_render_step(service, name)
    __render_steps()[name] = service.RenderStepped:Connect(function(step)
        local ok, problem = protected(callback, step)
        if not ok then
            warn(problem)
        end
    end)
end

function __register_set_core(_service, name, callback)
    __set_cores()[name] = callback
end

function __register_get_core(_service, name, callback)
    __get_cores()[name] = callback
end

function __set_core(_service, name, value)
    local callback = __set_cores()[name]
    if not callback then
        error(`SetCore: {name} has not been registered by the CoreScripts`, 2)
    end
    return callback(value)
end

function __get_core(_service, name)
    local callback = __get_cores()[name]
    if not callback then
        error(`GetCore: {name} has not been registered by the CoreScripts`, 2)
    end
    return callback()
end

function __signal_wait(signal)
    if not signal:__register() then
        return task_wait(POLL_SECONDS)
    end
    return yield()
end

function __wait_for_child(object, name, timeout)
    local child, waited = object:FindFirstChild(name), 0
    while not child do
        waited += task_wait(POLL_SECONDS)
        child = object:FindFirstChild(name)
        if timeout and waited >= timeout then
            break
        end
    end
    return child
end
