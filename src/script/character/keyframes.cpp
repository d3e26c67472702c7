/*
 * Loads an animation from the tree and answers where a joint is at a given time. `read` gathers
 * the keyframes, and the constructor of `Sequence` sorts them and indexes the poses by joint.
 * `sample` then fits the time into the sequence, finds the keys around it by binary search and
 * mixes them with `interpolate`.
 */
#include "script/character/keyframes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_set>

#include "script/character/interpolation.h"
#include "script/core/tree.h"

namespace script::keyframes {
namespace {

using dod::Id;
using dod::dom::Dom;
using dod::types::CFrame;

// NaN has no place in an order, so it would upset both the sorting and the search.
float finite_or_zero(float time) {
    return std::isfinite(time) ? time : 0;
}

Keyframe read_keyframe(const Dom& dom, Id id) {
    Keyframe keyframe{.time = finite_or_zero(tree::float_of(dom.get(id), "Time"_name).value_or(0))};
    // Poses may be nested in one another, so the whole branch is walked. A Pose without a CFrame
    // is left out, and one without a Weight gets 1.
    for (const Id below : dom.descendants(id)) {
        const dod::dom::Instance& pose = dom.get(below);
        if (pose.class_name != "Pose"_name) continue;
        if (const std::optional<CFrame> transform = tree::frame_of(pose, "CFrame"_name)) {
            keyframe.poses.push_back(
                {dom.name(below), *transform, tree::float_of(pose, "Weight"_name).value_or(1)});
        }
    }
    return keyframe;
}

std::vector<Keyframe> by_time(std::vector<Keyframe> keyframes) {
    // A multimap keeps equal keys in the order of insertion, which preserves the order of
    // keyframes with the same time.
    std::multimap<float, Keyframe> sorted;
    for (Keyframe& keyframe : keyframes) sorted.emplace(keyframe.time, std::move(keyframe));
    keyframes.clear();
    for (auto& [time, keyframe] : sorted) keyframes.push_back(std::move(keyframe));
    return keyframes;
}

float local_time(const Sequence& sequence, float time) {
    // Needs at least one keyframe. `sample` makes sure of that by returning early when the joint
    // has no keys.
    const float length = sequence.keyframes().back().time;
    // A sequence of length 0 takes this path even if it loops, as fmod by 0 gives NaN.
    if (length <= 0 || !sequence.loops()) return std::min(std::max(time, 0.0f), length);
    const float remainder = std::fmod(time, length);
    // fmod keeps the sign of the time: with a length of 2, -0.5 leaves -0.5 and becomes 1.5.
    return remainder < 0 ? remainder + length : remainder;
}

}  // namespace

Sequence::Sequence(std::vector<Keyframe> keyframes, bool loops)
    : keyframes_(by_time(std::move(keyframes))), loops_(loops) {
    // Walks the sorted member, not the argument, so each joint's keys come out in time order, as
    // the search in `sample` requires.
    for (const Keyframe& keyframe : keyframes_) {
        std::unordered_set<std::string_view> posed;
        for (const Pose& pose : keyframe.poses) {
            // If a joint is posed twice in one keyframe, the first pose is indexed and later ones
            // are ignored.
            if (posed.insert(pose.joint).second) keys_[pose.joint].push_back({keyframe.time, pose.transform});
        }
    }
}

std::span<const Sequence::Key> Sequence::keys_of(std::string_view joint) const {
    const auto found = keys_.find(joint);
    return found != keys_.end() ? found->second : std::span<const Key>();
}

Sequence read(const Dom& dom) {
    std::vector<Keyframe> keyframes;
    for (const Id id : dom.of_class("Keyframe"_name)) keyframes.push_back(read_keyframe(dom, id));
    const std::optional<Id> holder = dom.of_class("KeyframeSequence"_name).last();
    // With several holders the last one decides. It loops unless its Loop says no; without a
    // holder the sequence does not loop.
    return {std::move(keyframes), holder && dom.get(*holder).get_or("Loop"_name, true)};
}

std::optional<CFrame> sample(const Sequence& sequence, std::string_view joint, float time) {
    const std::span<const Sequence::Key> keys = sequence.keys_of(joint);
    if (keys.empty()) return std::nullopt;
    const float now = local_time(sequence, finite_or_zero(time));
    const auto next = std::ranges::lower_bound(keys, now, {}, &Sequence::Key::time);
    // Past the joint's last key its pose is held until the sequence ends or wraps; nothing is
    // mixed across the wrap.
    if (next == keys.end()) return keys.back().transform;
    // Has to come before the step back below, since the first key has none before it.
    if (next == keys.begin() || next->time == now) return next->transform;
    const Sequence::Key& previous = next[-1];
    // Each key is weighted by the distance to the other one. Between keys at 1 and 3, a time of
    // 1.5 gives weights of 1.5 and 0.5, so the nearer key counts for three quarters.
    return interpolate(previous.transform, next->transform, next->time - now, now - previous.time);
}

std::vector<std::string> parts_in(const Sequence& sequence) {
    std::vector<std::string> parts;
    // The views point into the sequence's own strings, not into `parts`, whose strings may move as
    // it grows.
    std::unordered_set<std::string_view> listed;
    for (const Keyframe& keyframe : sequence.keyframes()) {
        for (const Pose& pose : keyframe.poses) {
            if (listed.insert(pose.joint).second) parts.push_back(pose.joint);
        }
    }
    return parts;
}

}  // namespace script::keyframes
