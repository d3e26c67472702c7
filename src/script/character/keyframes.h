#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "dod/dom.h"

/// Animation assets, and where they put a joint at a given time.
namespace script::keyframes {

/// Where one joint stands in one keyframe.
struct Pose {
    /// The name of the part that the joint moves.
    std::string joint;
    dod::types::CFrame transform;
    float weight = 1;
};

/// The poses of one moment.
struct Keyframe {
    /// In seconds, and finite.
    float time = 0;
    std::vector<Pose> poses;
};

/// A whole animation, indexed by joint.
class Sequence {
public:
    /// One joint's pose at one time.
    struct Key {
        float time;
        dod::types::CFrame transform;
    };

    /// Sorts the keyframes by time; those of equal time keep their order.
    Sequence(std::vector<Keyframe> keyframes, bool loops);

    std::span<const Keyframe> keyframes() const { return keyframes_; }
    bool loops() const { return loops_; }

    /// The joint's first pose in each keyframe that has one, by time.
    std::span<const Key> keys_of(std::string_view joint) const;

private:
    std::vector<Keyframe> keyframes_;
    bool loops_;
    base::TextMap<std::vector<Key>> keys_;
};

/// The sequence made of every Keyframe in the tree, wherever it stands.
Sequence read(const dod::dom::Dom& dom);

/// The joint's transform; none when no keyframe poses it. The time wraps if the sequence loops and stops at
/// its ends if not. One that is not finite counts as 0.
std::optional<dod::types::CFrame> sample(const Sequence& sequence, std::string_view joint, float time);

/// The names that the sequence poses, in the order of their first appearance.
std::vector<std::string> parts_in(const Sequence& sequence);

}  // namespace script::keyframes
