#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "script/binding/error.h"
#include "script/binding/value.h"
#include "script/core/runtime.h"
#include "script/core/signal_values.h"
#include "script/reflection/classes.h"
#include "script/reflection/security.h"

namespace script::bridge {

/// A script's reference to one instance. Identity and flag travel with it, and pass to every handle made from
/// it. Its id always lies in the tree, though the instance may be destroyed.
class Handle {
public:
    static constexpr Tag kTag = Tag::Instance;

    /// A handle to an id outside the tree pushes as nil, so scripts never hold one.
    Handle(runtime::Runtime& runtime, dod::Id id, security::Identity identity, bool writable)
        : runtime_(&runtime), id_(id), identity_(identity), writable_(writable) {}

    runtime::Runtime& runtime() const { return *runtime_; }
    dod::dom::Dom& dom() const { return runtime_->dom(); }
    dod::Id id() const { return id_; }
    security::Identity identity() const { return identity_; }

    /// Whether scripts may change the tree through it.
    bool writable() const { return writable_; }

    /// The instance's record, good until the next insert or call into a script.
    const dod::dom::Instance& instance() const { return dom().get(id_); }

    /// An instance keeps its class for ever, so a handle that scripts hold carries it, and a member's lookup
    /// starts there; any other handle asks the tree.
    dod::Name class_name() const {
        if (class_name_ == dod::Name()) return instance().class_name;
        return class_name_;
    }

    /// Whether the instance is of that class or of one derived from it.
    bool is_a(dod::Name base) const { return classes::is_a(class_name(), base); }

    /// The dotted path from the top of its tree.
    std::string full_name() const;

    /// Stores a property, silently.
    void set(dod::Name property, dod::types::Variant value) const {
        dom().set(id_, property, std::move(value));
    }

    /// A handle like this one to another instance; none, which pushes as nil, for none or an id outside the
    /// tree.
    Handle child(dod::Id id) const { return {*runtime_, id, identity_, writable_}; }
    std::optional<Handle> child(std::optional<dod::Id> id) const {
        return id && dom().contains(*id) ? std::optional(child(*id)) : std::nullopt;
    }

    /// Handles like this one to a range of ids. They push as an array.
    template <class Ids>
    std::vector<Handle> children(const Ids& ids) const {
        std::vector<Handle> handles;
        handles.reserve(ids.size());
        for (const dod::Id id : ids) handles.push_back(child(id));
        return handles;
    }

    /// The gate that a guarded method passes first: refuses an identity below the member's level, on the
    /// instance's class and then on the class that owns the method.
    Outcome<> require(std::string_view member) const;

    /// The same against one given class.
    Outcome<> require_as(std::string_view class_name, std::string_view member) const;

    /// The Signal of one of the instance's events.
    signal::Signal signal(dod::Name event) const { return {id_, event}; }

    /// Fires one of the instance's events; the handlers run at the next step.
    template <class... Types>
    void fire(Context context, dod::Name event, const Types&... arguments) const {
        runtime_->signals().fire(context, id_, event, arguments...);
    }

    /// The same instance of the same tree, whatever the identity and flag.
    bool operator==(const Handle& other) const { return id_ == other.id_ && &dom() == &other.dom(); }

    int push_to(lua_State* thread) const;

private:
    runtime::Runtime* runtime_;
    dod::Id id_;
    dod::Name class_name_;  ///< Empty except in the handles that scripts hold.
    security::Identity identity_;
    bool writable_;
};

/// A writable handle.
inline Handle handle(runtime::Runtime& runtime, dod::Id id, security::Identity identity) {
    return {runtime, id, identity, /*writable=*/true};
}

/// The id of a script value that is an instance.
inline std::optional<dod::Id> id_of(Value value) {
    const Handle* held = value.record<Handle>();
    return held ? std::optional(held->id()) : std::nullopt;
}

/// The gate of the methods that reach the site or the microphone: refuses, as one that needs
/// TarnelScriptSecurity, unless one of the client's own chunks both looked the method up and calls it. The
/// method's row must say `Callers::ClientCode`.
Outcome<> require_client_code(Context context, std::string_view class_name, std::string_view member);

}  // namespace script::bridge
