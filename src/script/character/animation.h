#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "base/files.h"
#include "dod/dom.h"

namespace script::runtime {
class Runtime;
}

/// Animation tracks. Each is an instance in the "TarnelTracks" folder of what it animates, and keeps all its
/// state in properties whose names begin with "Tarnel".
namespace script::animation {

/// In seconds.
inline constexpr float kDefaultFade = 0.1f;

/// How a track is to play. No number is clamped.
struct Playback {
    float fade = kDefaultFade;
    float weight = 1;
    float speed = 1;
};

/// Who starts or stops a track. The server hears what scripts do to the local character, but no echo of its
/// own orders.
enum class Cause { Script, Server };

/// A Motor6D under the name of the part that it moves.
struct NamedJoint {
    /// Good until the next insert or rename.
    std::string_view part;
    dod::Id motor;

    bool operator==(const NamedJoint&) const = default;
};

/// Makes a new, stopped track of an Animation, or of none.
dod::Id load(dod::dom::Dom& dom, dod::Id animated, std::optional<dod::Id> animation);

/// Has the track go on from where it stands.
void play(runtime::Runtime& runtime, dod::Id track, Playback playback, Cause cause);

/// Halts the track, which keeps its position, weight and speed.
void stop(runtime::Runtime& runtime, dod::Id track, float fade, Cause cause);

/// Change how a track plays, without a word to the server.
void adjust_speed(dod::dom::Dom& dom, dod::Id track, float speed);
void adjust_weight(dod::dom::Dom& dom, dod::Id track, float weight, float fade);

/// What a track has stored, or the default. The text is good until it is written.
bool is_playing(const dod::dom::Dom& dom, dod::Id track);
float speed_of(const dod::dom::Dom& dom, dod::Id track);
std::string_view animation_id_of(const dod::dom::Dom& dom, dod::Id track);

/// All the tracks of an object, oldest first.
std::vector<dod::Id> tracks_of(const dod::dom::Dom& dom, dod::Id animated);

/// Those of them that play.
std::vector<dod::Id> playing_on(const dod::dom::Dom& dom, dod::Id animated);

/// Advances the playing tracks, each at its speed. Positions grow without bound: sampling wraps them.
void step(dod::dom::Dom& dom, dod::Id animated, float seconds);

/// The Motor6Ds in the model that have a Part1, in tree order.
std::vector<NamedJoint> joints_by_part(const dod::dom::Dom& dom, dod::Id model);

/// Gives each joint of the model the Transform of the last playing track that poses it, and answers how many
/// joints got one. `folder` holds the animation files.
std::size_t pose_from_tracks(dod::dom::Dom& dom, dod::Id model, dod::Id animated, const base::Path& folder);

}  // namespace script::animation
