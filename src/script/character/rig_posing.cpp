#include <algorithm>
#include <cstring>
#include <memory_resource>
#include <unordered_map>
#include <vector>

#include "script/character/model.h"
#include "script/character/rig.h"
#include "script/core/tree.h"
#include "script/values/cframe.h"

namespace script::rig {
namespace {

using dod::Id;
using dod::dom::Dom;
using dod::types::CFrame;

/// By their bits, so that a frame with a NaN in it comes to rest like any other.
bool is_same(const CFrame& a, const CFrame& b) {
    return std::memcmp(&a, &b, sizeof(CFrame)) == 0;
}

/// Joints with the frames of their parts, which can be posed over and over without a lookup.
class Skeleton {
public:
    Skeleton(const Dom& dom, std::span<const Id> motors) {
        joints_.reserve(motors.size());
        parts_.reserve(motors.size());
        for (const Id motor : motors) add_joint(dom, motor);
    }

    /// Places each part by the first joint that can. Answers whether another pose would change nothing.
    bool pose() {
        ++round_;
        settled_ = true;
        placed_.clear();
        std::vector<const Joint*> waiting;
        for (const Joint& joint : joints_) {
            if (!apply(joint)) waiting.push_back(&joint);
        }
        while (std::erase_if(waiting, [this](const Joint* joint) { return apply(*joint); }) > 0) {
        }
        return settled_;
    }

    /// Writes what the last pose placed, and answers how many parts that is.
    std::size_t store(Dom& dom) const {
        for (const Part* part : placed_) tree::set_placement(dom, part->id, *part->frame);
        return placed_.size();
    }

private:
    struct Part {
        Id id;
        std::optional<CFrame> frame;
        /// The last rounds in which a joint asked for its frame, and gave it one.
        std::size_t read_in = 0;
        std::size_t placed_in = 0;
    };

    struct Joint {
        Part* part0;
        Part* part1;
        CFrame c0;
        CFrame transform;
        CFrame c1;
    };

    Part* part_of(const Dom& dom, Id id) {
        const auto [entry, is_new] = parts_.try_emplace(id, Part{.id = id});
        if (is_new) entry->second.frame = tree::placement(dom.get(id));
        return &entry->second;
    }

    void add_joint(const Dom& dom, Id id) {
        const dod::dom::Instance& motor = dom.get(id);
        const std::optional<Id> part0 = tree::follow(dom, id, "Part0"_name);
        const std::optional<Id> part1 = tree::follow(dom, id, "Part1"_name);
        const std::optional<CFrame> c0 = tree::frame_of(motor, "C0"_name);
        const std::optional<CFrame> c1 = tree::frame_of(motor, "C1"_name);
        if (!part0 || !part1 || !c0 || !c1) return;
        const CFrame transform = tree::frame_of(motor, "Transform"_name).value_or(CFrame{});
        joints_.push_back({part_of(dom, *part0), part_of(dom, *part1), *c0, transform, *c1});
    }

    /// False when the joint has to wait for its Part0 to get a frame.
    bool apply(const Joint& joint) {
        Part& parent = *joint.part0;
        Part& child = *joint.part1;
        if (child.placed_in == round_) return true;
        parent.read_in = round_;
        if (!parent.frame) return false;

        const CFrame frame =
            child_in_parent(values::times(*parent.frame, joint.c0), joint.transform, joint.c1);
        if (child.read_in == round_ && !(child.frame && is_same(*child.frame, frame))) settled_ = false;
        child.frame = frame;
        child.placed_in = round_;
        placed_.push_back(&child);
        return true;
    }

    std::pmr::monotonic_buffer_resource memory_;
    std::pmr::unordered_map<Id, Part> parts_{&memory_};
    std::vector<Joint> joints_;
    std::vector<const Part*> placed_;
    std::size_t round_ = 0;
    bool settled_ = true;
};

/// Every pose places the same parts, so those that would change nothing need only be counted.
std::size_t pose_times(Dom& dom, std::span<const Id> motors, std::size_t count) {
    if (count == 0) return 0;
    Skeleton skeleton(dom, motors);
    for (std::size_t done = 0; done < count; ++done) {
        if (skeleton.pose()) break;
    }
    return skeleton.store(dom) * count;
}

}  // namespace

CFrame child_in_parent(const CFrame& part0, const CFrame& c0, const CFrame& c1) {
    return values::times(values::times(part0, c0), values::inverse(c1));
}

std::size_t pose(Dom& dom) {
    return pose_times(dom, character::every_motor(dom), 1);
}

void pose_model(Dom& dom, Id model) {
    std::vector<Id> motors = dom.descendants(model);
    std::erase_if(motors, [&](Id id) { return dom.get(id).class_name != "Motor6D"_name; });
    std::ranges::sort(motors);
    pose_times(dom, motors, 1);
}

std::size_t pose_every_rig(Dom& dom) {
    return pose_times(dom, character::every_motor(dom), character::every_character(dom).size());
}

}  // namespace script::rig
