#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/text.h"
#include "dod/dom.h"
#include "script/bridge/member.h"
#include "script/core/input_objects.h"
#include "script/core/raycast.h"
#include "script/core/scheduler.h"
#include "script/core/service_cache.h"
#include "script/core/signals.h"
#include "script/core/tween.h"
#include "script/host/host.h"
#include "script/stores/memory.h"
#include "script/vm/compile.h"

namespace script::runtime {

/// A tree that the client and a runtime both hold.
using SharedDom = std::shared_ptr<dod::dom::Dom>;

/// Moves a tree to where it can be shared.
SharedDom share(dod::dom::Dom dom);

/// The start or stop of one of the local character's animation tracks, for the server to hear of.
struct AnimationMoment {
    std::string animation_id;
    /// In seconds.
    float fade = 0.1f;
    float weight = 1;
    float speed = 1;
    bool playing = false;

    bool operator==(const AnimationMoment&) const = default;
};

/// What the humanoid's scripts want of the controller.
struct Walk {
    /// As stored, not scaled by the speed.
    dod::types::Vector3 direction;
    /// In studs a second.
    float speed;
};

/// Where scripts have put the camera.
struct CameraSeat {
    dod::types::Vector3 eye;
    /// One stud ahead of the eye.
    dod::types::Vector3 target;
    /// In degrees.
    float field_of_view;
};

/// What scripts have said about the pointer's picture.
struct MouseIcon {
    bool enabled = true;
    /// An Enum.OverrideMouseIconBehavior number.
    std::uint32_t behavior = 0;
};

/// The rotation of an upright camera at `eye` that looks at `target`.
dod::types::Rotation looking_from(dod::types::Vector3 eye, dod::types::Vector3 target);

/// Everything that the script states of one place share with each other and with the client. Main thread
/// only.
class Runtime {
public:
    static std::shared_ptr<Runtime> create(dod::dom::Dom dom = {});
    static std::shared_ptr<Runtime> from_shared(SharedDom dom);
    static std::shared_ptr<Runtime> with_scheduler(SharedDom dom,
                                                   std::shared_ptr<scheduler::Scheduler> scheduler);
    static std::shared_ptr<Runtime> with_host(dod::dom::Dom dom, std::shared_ptr<host::Host> host);

    Runtime(SharedDom dom, std::shared_ptr<scheduler::Scheduler> scheduler);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    dod::dom::Dom& dom() const { return *dom_; }
    const SharedDom& shared_dom() const { return dom_; }
    scheduler::Scheduler& scheduler() const { return *scheduler_; }
    const std::shared_ptr<scheduler::Scheduler>& shared_scheduler() const { return scheduler_; }
    signal::Signals& signals() { return signals_; }
    memorystore::Memory& memory() { return memory_; }
    bridge::MemberCache& members() { return members_; }
    ServiceCache& services() { return services_; }
    InputObjects& input_objects() { return input_objects_; }
    raycast::Boxes& boxes() { return boxes_; }

    /// The outside world; an `Offline` until `set_host`.
    host::Host& host() const { return *host_; }
    void set_host(std::shared_ptr<host::Host> host) { host_ = std::move(host); }

    /// In pixels; 1280 by 720 at first.
    dod::types::Vector2 screen() const { return screen_; }

    /// Stores the size and tells the camera.
    void set_screen(float width, float height);

    /// A new seed for `Host::guid` at each call.
    std::uint64_t next_guid_seed() { return guid_seed_++; }

    /// Drops every value of a state that is about to close.
    void forget_state(const binding::State& state);

    // Scripts, and where they came from.

    /// Registers a compiled script, in place of any of that name.
    void add_script(std::string name, Bytecode chunk);

    /// Null when there is none of that name.
    const Bytecode* find_script(std::string_view name) const;
    std::size_t script_count() const { return scripts_.size(); }

    /// Records the sources stored in the instance and below it as the client's own. The record follows a
    /// source into copies of its instance, but not to an equal text from elsewhere.
    void mark_own_sources(dod::Id top);

    /// Does so for one stored source alone, where a place's instances may lie around it. A text that lies
    /// inside its value (see `Variant::shared_text`) is not recorded.
    void mark_own_source(const dod::types::Variant& source);

    /// What to compile a stored source as.
    Origin origin_of(const dod::types::Variant& source) const;

    // What scripts ask of the client. Each `take` empties its queue and answers it, oldest first.

    /// Queues a chat line of the local player, trimmed, unless nothing is left of it.
    void say(std::string_view text);
    void do_verb(std::string_view verb) { verbs_.emplace_back(verb); }
    void note_animation(AnimationMoment moment) { animated_.push_back(std::move(moment)); }
    std::vector<std::string> take_said() { return std::exchange(said_, {}); }
    std::vector<std::string> take_verbs() { return std::exchange(verbs_, {}); }
    std::vector<AnimationMoment> take_animated() { return std::exchange(animated_, {}); }

    // What the engine tells scripts. Handlers run at the next scheduler step.

    /// Has the next `flush_changed` announce a property.
    void note_changed(dod::Id id, dod::Name property) { changed_.push_back({id, property}); }

    /// Has the next `flush_changed` fire an event, with `other` as its argument.
    void note_event(dod::Id id, dod::Name event, dod::Id other) { events_.push_back({id, event, other}); }

    /// Fires the noted events, then announces the noted properties.
    void flush_changed(Context context);

    /// Fires RenderStepped, Stepped and Heartbeat of the RunService, if there is one.
    void pulse(Context context, double now);

    /// Fires the property's own signal, then Changed.
    void fire_property_changed(Context context, dod::Id id, dod::Name property) {
        signals_.fire_changed(context, id, property);
    }

    /// Fires ChildAdded on the parent, then DescendantAdded on it and on each of its ancestors.
    void fire_child_added(Context context, dod::Id parent, dod::Id child);
    void fire_player_added(Context context, dod::Id players, dod::Id player);
    void fire_touch(Context context, dod::Id part, dod::Id other);

    /// False when the property already has a tween and `replace` is not set.
    bool start_tween(tween::Running tween, bool replace) { return tweens_.start(std::move(tween), replace); }

    /// Stores the value of each running tween, and answers the callbacks of those that finished.
    std::vector<Function> step_tweens(double now) { return tweens_.step(*dom_, now); }

    /// One step of the scheduler alone.
    std::size_t step(double now) { return scheduler_->step(now); }

    // The players and the local character.

    /// What the first Players service names as its LocalPlayer.
    std::optional<dod::Id> local_player() const;
    std::optional<std::int64_t> local_user_id() const;

    /// Every live Player that was kicked, with the reason, in id order.
    std::vector<std::pair<dod::Id, std::string>> kicked() const;

    /// The first Humanoid among the children of the local player's character.
    std::optional<dod::Id> local_humanoid() const;

    /// None without a local humanoid that has a finite MoveDirection.
    std::optional<Walk> walk_wanted() const;

    /// Answers a request to jump once, and clears it.
    bool jump_wanted();
    bool sit_wanted() const;
    bool auto_rotate() const;

    /// Stores the direction, at unit length or zero, as the humanoid's MoveDirection.
    void aim_walk(dod::Id humanoid, dod::types::Vector3 direction, bool relative_to_camera);

    // The camera and the settings.

    /// None without a Camera that has a finite frame.
    std::optional<CameraSeat> camera_seat() const;

    /// Stores the client's own view in the Camera, silently.
    void place_the_camera(dod::types::Vector3 eye, dod::types::Vector3 target);

    /// Stores the Camera's ViewportSize and notes the change, if it is one.
    void tell_the_camera(float width, float height);

    /// From 0 to 1.
    float master_volume() const;

    /// An Enum.SavedQualitySetting number.
    std::uint32_t saved_quality() const;
    MouseIcon mouse_icon() const;

private:
    struct ChangeNote {
        dod::Id id;
        dod::Name property;
    };

    struct EventNote {
        dod::Id id;
        dod::Name event;
        dod::Id other;
    };

    SharedDom dom_;
    std::shared_ptr<scheduler::Scheduler> scheduler_;
    std::shared_ptr<host::Host> host_;
    signal::Signals signals_;
    memorystore::Memory memory_;
    bridge::MemberCache members_;
    ServiceCache services_;
    InputObjects input_objects_;
    raycast::Boxes boxes_;
    tween::Tweens tweens_;
    dod::types::Vector2 screen_{1280, 720};
    std::uint64_t guid_seed_;

    base::TextMap<Bytecode> scripts_;
    /// By the address of their text's block, which the copy held here keeps from being used again.
    std::unordered_map<const char*, dod::types::Variant> own_sources_;

    std::vector<std::string> said_;
    std::vector<std::string> verbs_;
    std::vector<AnimationMoment> animated_;
    std::vector<ChangeNote> changed_;
    std::vector<EventNote> events_;
};

}  // namespace script::runtime
