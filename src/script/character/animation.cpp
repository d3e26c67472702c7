/*
 * Keeps animation tracks as instances and turns the playing ones into joint transforms. load makes
 * a track with its state in properties, play and stop flip its playing flag, step moves its time
 * on, and pose_from_tracks samples at that time and writes to the motors. The track state lives in
 * the Dom, so each call reads it afresh and a pose shows the positions that the last step left.
 * What scripts start or stop on the local character is also noted with the runtime.
 */
#include "script/character/animation.h"

#include <string>

#include "script/character/animation_files.h"
#include "script/character/model.h"
#include "script/core/runtime.h"
#include "script/core/tree.h"

namespace script::animation {
namespace {

using dod::Id;
using dod::dom::Dom;

constexpr std::string_view kTracksFolder = "TarnelTracks";

/// How far above a track its character may be.
constexpr int kMostAncestors = 16;

/// A playing track, ready to be sampled.
struct Layer {
    std::shared_ptr<const keyframes::Sequence> sequence;
    float time;
};

float time_position_of(const Dom& dom, Id track) {
    return tree::float_of(dom.get(track), "TarnelTimePosition"_name).value_or(0);
}

bool is_in_local_character(const runtime::Runtime& runtime, Id track) {
    const Dom& dom = runtime.dom();
    const Id player = TRY_OR(false, runtime.local_player());
    const Id character = TRY_OR(false, character::character_of(dom, player));
    Id above = track;
    // Climbs one parent at a time. When the character itself is animated, the first step reaches
    // the tracks folder and the second the character. A missing player, character or parent means
    // false, as does a character further up than the limit.
    for (int climbed = 0; climbed < kMostAncestors; ++climbed) {
        above = TRY_OR(false, dom.get(above).parent);
        if (above == character) return true;
    }
    return false;
}

void tell_the_others(runtime::Runtime& runtime, Id track, bool playing, Playback playback) {
    const std::string_view id = animation_id_of(runtime.dom(), track);
    // Others know a track by its animation id, so one without an id is not reported.
    if (id.empty() || !is_in_local_character(runtime, track)) return;
    runtime.note_animation({std::string(id), playback.fade, playback.weight, playback.speed, playing});
}

std::vector<Layer> layers_of(const Dom& dom, Id animated, const base::Path& folder) {
    std::vector<Layer> layers;
    for (const Id track : playing_on(dom, animated)) {
        // A playing track whose sequence cannot be had is left out, so it does not hide the tracks
        // below it.
        if (auto sequence = sequence_for(folder, animation_id_of(dom, track))) {
            layers.push_back({std::move(sequence), time_position_of(dom, track)});
        }
    }
    return layers;
}

std::optional<dod::types::CFrame> topmost_pose(const std::vector<Layer>& layers, std::string_view part) {
    // Walks from the last layer back and takes the first pose whole, without blending. A layer
    // that has no pose for this part lets the one beneath it show through.
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        if (const auto pose = keyframes::sample(*layer->sequence, part, layer->time)) return pose;
    }
    return std::nullopt;
}

}  // namespace

Id load(Dom& dom, Id animated, std::optional<Id> animation) {
    const Id folder = tree::ensure_child(dom, animated, "Folder"_name, kTracksFolder);
    // Copied, because a name in the Dom is good only until the next insert, and one follows at
    // once.
    const std::string name = animation ? dom.name(*animation) : "Animation";
    const Id track = tree::insert_named(dom, "AnimationTrack"_name, name, folder);

    const dod::dom::Instance* source = animation ? &dom.get(*animation) : nullptr;
    dom.set(track, "TarnelAnimationId"_name,
            source ? tree::text_of(*source, "AnimationId"_name).value_or("") : "");
    dom.set(track, "TarnelPlaying"_name, false);
    dom.set(track, "TarnelSpeed"_name, 1.0f);
    dom.set(track, "TarnelWeight"_name, 1.0f);
    dom.set(track, "TarnelFade"_name, kDefaultFade);
    dom.set(track, "TarnelTimePosition"_name, 0.0f);
    dom.set(track, "TarnelLooped"_name, source && source->get_or("Looped"_name, false));
    return track;
}

void play(runtime::Runtime& runtime, Id track, Playback playback, Cause cause) {
    Dom& dom = runtime.dom();
    dom.set(track, "TarnelPlaying"_name, true);
    adjust_weight(dom, track, playback.weight, playback.fade);
    adjust_speed(dom, track, playback.speed);
    if (cause == Cause::Script) tell_the_others(runtime, track, /*playing=*/true, playback);
}

void stop(runtime::Runtime& runtime, Id track, float fade, Cause cause) {
    runtime.dom().set(track, "TarnelPlaying"_name, false);
    runtime.dom().set(track, "TarnelFade"_name, fade);
    // Weight and speed go out as their defaults of 1, whatever the track has stored.
    if (cause == Cause::Script) tell_the_others(runtime, track, /*playing=*/false, {.fade = fade});
}

void adjust_speed(Dom& dom, Id track, float speed) {
    dom.set(track, "TarnelSpeed"_name, speed);
}

void adjust_weight(Dom& dom, Id track, float weight, float fade) {
    dom.set(track, "TarnelWeight"_name, weight);
    dom.set(track, "TarnelFade"_name, fade);
}

bool is_playing(const Dom& dom, Id track) {
    return dom.get(track).get_or("TarnelPlaying"_name, false);
}

float speed_of(const Dom& dom, Id track) {
    return tree::float_of(dom.get(track), "TarnelSpeed"_name).value_or(1);
}

std::string_view animation_id_of(const Dom& dom, Id track) {
    return tree::text_of(dom.get(track), "TarnelAnimationId"_name).value_or("");
}

std::vector<Id> tracks_of(const Dom& dom, Id animated) {
    // Without the folder there are no tracks. The ids are copied out, so a caller may write to the
    // Dom while it goes through them.
    return dom.children(TRY_OR({}, dom.find_child(animated, kTracksFolder))).to_vector();
}

std::vector<Id> playing_on(const Dom& dom, Id animated) {
    std::vector<Id> tracks = tracks_of(dom, animated);
    std::erase_if(tracks, [&](Id track) { return !is_playing(dom, track); });
    return tracks;
}

void step(Dom& dom, Id animated, float seconds) {
    for (const Id track : playing_on(dom, animated)) {
        // At speed 2, half a second takes a track from 1.0 to 2.0. A negative speed runs it
        // backwards, below 0 too.
        dom.set(track, "TarnelTimePosition"_name,
                speed_of(dom, track) * seconds + time_position_of(dom, track));
    }
}

std::vector<NamedJoint> joints_by_part(const Dom& dom, Id model) {
    std::vector<NamedJoint> joints;
    for (const Id id : dom.descendants(model)) {
        if (dom.get(id).class_name != "Motor6D"_name) continue;
        if (const auto part = tree::follow(dom, id, "Part1"_name)) joints.push_back({dom.name(*part), id});
    }
    return joints;
}

std::size_t pose_from_tracks(Dom& dom, Id model, Id animated, const base::Path& folder) {
    const std::vector<Layer> layers = layers_of(dom, animated, folder);
    // With nothing to sample, the walk over all the model's descendants is spared.
    if (layers.empty()) return 0;
    std::size_t posed = 0;
    // The joints hold views of part names, which stay good because the loop sets properties but
    // inserts and renames nothing. A joint that no layer poses keeps the Transform it had.
    for (const NamedJoint& joint : joints_by_part(dom, model)) {
        if (const auto pose = topmost_pose(layers, joint.part)) {
            dom.set(joint.motor, "Transform"_name, *pose);
            ++posed;
        }
    }
    return posed;
}

}  // namespace script::animation
