#pragma once

#include <expected>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <lua.h>

#include "script/binding/context.h"
#include "script/binding/push.h"
#include "script/binding/value.h"

namespace script {

/// Calls `visitor` with a view of any value that can be pushed, and answers what it answers.
template <class T, class Visitor>
auto with_value(Context context, const T& value, Visitor&& visitor) {
    // No guard object pops here: while an error unwinds, the top of the stack must stay the error.
    lua_State* thread = context.thread();
    binding::push_all(thread, value);
    if constexpr (std::is_void_v<std::invoke_result_t<Visitor, Value>>) {
        visitor(Value(thread, lua_gettop(thread)));
        lua_pop(thread, 1);
    } else {
        auto answer = visitor(Value(thread, lua_gettop(thread)));
        lua_pop(thread, 1);
        return answer;
    }
}

/// Keeps any script value alive. It must end before its state does: whatever stores one in the runtime
/// gives it up in `Runtime::forget_state`.
class Ref {
public:
    /// Nil.
    Ref() = default;

    explicit Ref(Value value)
        : state_(&binding::State::of(value.thread())), slot_(lua_ref(value.thread(), value.index())) {}

    /// The script value of anything that can be pushed.
    template <class T>
    Ref(Context context, const T& value) : Ref(with_value(context, value, [](Value v) { return Ref(v); })) {}

    /// Takes the top of the stack.
    static Ref pop(lua_State* thread) {
        Ref top(Value(thread, -1));
        lua_pop(thread, 1);
        return top;
    }

    Ref(const Ref& other)
        : state_(other.state_), slot_(other.is_nil() ? LUA_REFNIL : state_->duplicate(other.slot_)) {}
    Ref(Ref&& other) noexcept : state_(other.state_), slot_(std::exchange(other.slot_, LUA_REFNIL)) {}

    Ref& operator=(Ref other) noexcept {
        std::swap(state_, other.state_);
        std::swap(slot_, other.slot_);
        return *this;
    }

    ~Ref() {
        if (!is_nil()) state_->release(slot_);
    }

    bool is_nil() const { return slot_ == LUA_REFNIL; }

    /// Whether the value lives in that state. Values never pass from one state to another.
    bool belongs_to(const binding::State& state) const { return state_ == &state; }

    /// The state that the value lives in. Not for a default-made reference.
    binding::State& state() const { return *state_; }

    /// Converts as for an argument of type `T`; empty if that fails.
    template <class T>
    std::optional<T> get(Context context) const {
        return with_value(context, *this, [](Value value) { return value.get<T>(); });
    }

    int push_to(lua_State* thread) const {
        lua_getref(thread, slot_);
        return 1;
    }

private:
    binding::State* state_ = nullptr;
    int slot_ = LUA_REFNIL;
};

/// Several kept values, such as the results of a call. Pushes as that many values.
struct Values {
    std::vector<Ref> refs;

    /// The script values of anything that can be pushed.
    template <class... Types>
    static Values of(Context context, const Types&... values) {
        return pop(context.thread(), binding::push_all(context.thread(), values...));
    }

    /// Takes the `count` topmost values of the stack.
    static Values pop(lua_State* thread, int count);

    /// The first value; nil when there is none.
    Ref first() const { return refs.empty() ? Ref() : refs.front(); }

    int push_to(lua_State* thread) const;
};

/// A kept script function. It runs on the calling thread and cannot yield. It may change the tree and any
/// list that the caller is walking, so hold no pointer or iterator across a call.
class Function : public Ref {
public:
    /// `function` must hold a function.
    explicit Function(Ref function) : Ref(std::move(function)) {}

    /// For native functions: an error unwinds through the caller, unchanged, into the calling script.
    template <class... Types>
    Values call(Context context, const Types&... arguments) const {
        lua_State* thread = context.thread();
        const int base = lua_gettop(thread);
        lua_call(thread, binding::push_all(thread, *this, arguments...) - 1, LUA_MULTRET);
        return Values::pop(thread, lua_gettop(thread) - base);
    }

    /// Catches an error and answers its text with the traceback.
    template <class... Types>
    std::expected<Values, std::string> try_call(Context context, const Types&... arguments) const {
        lua_State* thread = context.thread();
        const int base = lua_gettop(thread);
        TRY(binding::protected_call(thread, binding::push_all(thread, *this, arguments...) - 1, LUA_MULTRET));
        return Values::pop(thread, lua_gettop(thread) - base);
    }
};

template <>
struct binding::Reader<Ref> {
    static std::optional<Ref> read(lua_State* thread, int index) { return Ref(Value(thread, index)); }
    static std::string cause(lua_State*, int) { return {}; }
};

template <>
struct binding::Reader<Function> {
    static std::optional<Function> read(lua_State* thread, int index) {
        if (!lua_isfunction(thread, index)) return std::nullopt;
        return Function(Ref(Value(thread, index)));
    }
    static std::string cause(lua_State* thread, int index) {
        return conversion_cause(thread, index, "function");
    }
};

}  // namespace script
