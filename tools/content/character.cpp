/*
 * Builds a jointed character model and its looping animations, and adds a recipe for each output
 * file. The Limb constants tie the two together: add_limb makes a part, a mesh and a joint from
 * one, while Pose uses the same hinge to turn body angles into the joint's frame. An animation
 * finds its limbs by their names, so a model and its keyframes must come from the same table.
 * Nothing is built until a recipe is run.
 */
#include <cmath>
#include <numbers>
#include <string_view>

#include <fmt/format.h>

#include "dod/binary/writer.h"
#include "dod/vazozidoda.h"
#include "recipes.h"
#include "world/math.h"

namespace content {
namespace {

using dod::dom::Dom;
using dod::types::CFrame;
using dod::types::Enum;
using dod::types::Ref;
using dod::types::Rotation;
using dod::types::Vector3;
using world::math::Basis;
using world::math::Vec3;

// A joint's Z axis is its hinge.
constexpr Rotation kHingeUp = {-1, 0, 0, 0, 0, 1, 0, 1, 0};
// The numbers go row by row, so the hinge axis is the third, sixth and ninth of them: (1, 0, 0)
// here and (-1, 0, 0) for the left side.
constexpr Rotation kHingeRight = {0, 0, 1, 0, 1, 0, -1, 0, 0};
constexpr Rotation kHingeLeft = {0, 0, -1, 0, 1, 0, 1, 0, 0};

// Palette numbers.
constexpr std::uint32_t kSkin = 125, kShirt = 107, kTrousers = 140;

// Puts the soles at a height of 0: a leg's centre is 2 below the torso's and the leg reaches 1
// further down.
constexpr float kHipHeight = 3;

/// A visible part of the body and the joint that carries it. Positions are from the middle of the torso.
struct Limb {
    // Names both the part and its poses in the keyframes, so the two stay in step.
    std::string_view name;
    Vector3 size;
    Vector3 centre;
    std::uint32_t colour;
    std::string_view mesh;
    std::string_view joint;
    // Also serves unchanged as a place in the carrier's frame, because both carriers, the root and
    // the torso, have their centre at the middle of the torso.
    Vector3 pivot;
    Rotation hinge;
};

constexpr Limb kTorso{"Torso", {2, 2, 1}, {}, kShirt, "torso", "RootJoint", {}, kHingeUp};
constexpr Limb kHead{"Head", {1, 1, 1}, {0, 1.5f, 0}, kSkin, "head", "Neck", {0, 1, 0}, kHingeUp};
constexpr Limb kRightArm{"Right Arm", {1, 2, 1},        {1.5f, 0, 0}, kSkin,
                         "rightarm",  "Right Shoulder", {1, 0.5f, 0}, kHingeRight};
constexpr Limb kLeftArm{"Left Arm", {1, 2, 1},       {-1.5f, 0, 0}, kSkin,
                        "leftarm",  "Left Shoulder", {-1, 0.5f, 0}, kHingeLeft};
constexpr Limb kRightLeg{"Right Leg", {1, 2, 1},   {0.5f, -2, 0}, kTrousers,
                         "rightleg",  "Right Hip", {1, -1, 0},    kHingeRight};
constexpr Limb kLeftLeg{"Left Leg", {1, 2, 1},  {-0.5f, -2, 0}, kTrousers,
                        "leftleg",  "Left Hip", {-1, -1, 0},    kHingeLeft};

// The name is apart from the form because the root part borrows the torso's form under a name of
// its own.
dod::Id add_part(Dom& dom, dod::Id model, std::string_view name, const Limb& form, bool collides) {
    const dod::Id part = dom.insert("Part"_name, name, model);
    // The colour is stored both as a palette number and as RGB, and taking one from the other
    // keeps them in agreement.
    const auto [red, green, blue] = dod::vazozidoda::rgb(form.colour);
    dom.set(part, "Size"_name, form.size);
    dom.set(part, "CFrame"_name, CFrame{{form.centre.x, form.centre.y + kHipHeight, form.centre.z}});
    dom.set(part, "VazozIdoda"_name, dod::types::VazozIdoda{form.colour});
    dom.set(part, "Color"_name, dod::types::Color3::from_bytes(red, green, blue));
    dom.set(part, "Transparency"_name, 0.0f);
    dom.set(part, "CanCollide"_name, collides);
    for (const dod::Name surface : {"TopSurface"_name, "BottomSurface"_name}) dom.set(part, surface, Enum{0});
    return part;
}

void add_mesh(Dom& dom, dod::Id part, const Limb& limb) {
    constexpr Enum kFileMesh{5};
    // Compares addresses, so the head must be passed as kHead itself. A copy would lose its scale
    // and its hair.
    const bool is_head = &limb == &kHead;
    const float scale = is_head ? 1.25f : 1;
    const dod::Id mesh = dom.insert("SpecialMesh"_name, "Mesh", part);
    dom.set(mesh, "MeshType"_name, kFileMesh);
    dom.set(mesh, "MeshId"_name, fmt::format("zavaveza://fonts/{}.mesh", limb.mesh));
    dom.set(mesh, "Scale"_name, Vector3{scale, scale, scale});
    if (is_head) dom.set(mesh, "TextureId"_name, "zavaveza://textures/hair.png");
}

dod::Id add_limb(Dom& dom, dod::Id model, dod::Id carrier, const Limb& limb) {
    // Collision is left to the torso and the head; the arms and legs pass through things. This too
    // goes by address.
    const dod::Id part = add_part(dom, model, limb.name, limb, &limb == &kTorso || &limb == &kHead);
    add_mesh(dom, part, limb);

    const dod::Id joint = dom.insert("Motor6D"_name, limb.joint, carrier);
    // The pivot as seen from the limb's own centre: for the right arm 1 - 1.5 = -0.5 across and
    // 0.5 up. Both joint frames then meet at one point, and as they share a hinge, a joint at rest
    // leaves the limb upright. Z can be 0 because no limb has its centre or pivot off that plane.
    const Vector3 from_centre{limb.pivot.x - limb.centre.x, limb.pivot.y - limb.centre.y, 0};
    dom.set(joint, "Part0"_name, Ref{carrier});
    dom.set(joint, "Part1"_name, Ref{part});
    dom.set(joint, "C0"_name, CFrame{limb.pivot, limb.hinge});
    dom.set(joint, "C1"_name, CFrame{from_centre, limb.hinge});
    dom.set(joint, "MaxVelocity"_name, 0.1f);
    return part;
}

base::Bytes character() {
    constexpr Enum kFront{5};
    Dom dom;
    const dod::Id model = dom.insert("Model"_name, "Character");
    const dod::Id root = add_part(dom, model, "HumanoidRootPart", kTorso, false);
    // Hides the root, which fills the same space as the torso, and replaces the 0 that add_part
    // has set.
    dom.set(root, "Transparency"_name, 1.0f);
    dom.set(model, "PrimaryPart"_name, Ref{root});

    const dod::Id torso = add_limb(dom, model, root, kTorso);
    const dod::Id face = dom.insert("Decal"_name, "face", add_limb(dom, model, torso, kHead));
    dom.set(face, "Texture"_name, "zavaveza://textures/face.png");
    dom.set(face, "Face"_name, kFront);
    for (const Limb* limb : {&kRightArm, &kLeftArm, &kRightLeg, &kLeftLeg})
        add_limb(dom, model, torso, *limb);

    dom.insert("Humanoid"_name, "Humanoid", model);
    return dod::binary::to_bytes(dom).value();
}

/// How a limb stands at one moment, as seen from the body. Angles are in radians.
struct Pose {
    // A reference, so the limb must outlive the pose. The constants above do.
    const Limb& limb;
    float swing = 0;   ///< Its lower end goes forward.
    float spread = 0;  ///< Its lower end goes to the right.
    float rise = 0;    ///< In studs.

    /// The same in the frame of the limb's joint.
    CFrame transform() const {
        const float cs = std::cos(swing), ss = std::sin(swing), cp = std::cos(spread), sp = std::sin(spread);
        // Spread turns about Z first and swing about X after it. A limb that points down, (0, -1,
        // 0), ends at (sp, -cs * cp, -ss * cp), so a positive spread takes it to the right and a
        // positive swing forward, along -Z.
        const Basis turn{{cp, -sp, 0, cs * sp, cs * cp, -ss, ss * sp, ss * cp, cs}}, hinge{limb.hinge};
        // The joint's axes differ from the body's. With kHingeUp a rise ends up along the joint's
        // Z, but with the side hinges it stays along Y.
        const Vec3 shift = hinge.to_local({0, rise, 0});
        // Takes one axis of the joint out to the body's frame, turns it there and brings it back,
        // so that poses can be written without regard to the hinge.
        const auto axis = [&](std::size_t index) {
            return hinge.to_local(turn.to_world(hinge.column(index)));
        };
        const Vec3 x = axis(0), y = axis(1), z = axis(2);
        // The turned axes are the columns, while the numbers are listed row by row.
        return {{shift.x, shift.y, shift.z}, {x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z}};
    }
};

using Poses = std::vector<Pose>;

Poses idle(float phase) {
    // The torso sinks by up to 0.04 and the legs, which it carries, rise by the same amount, so
    // the feet stay still.
    const float breath = std::sin(phase);
    return {{kTorso, 0, 0, 0.02f * (breath - 1)},
            {kHead, 0.03f * breath},
            {kRightArm, 0.03f * breath, 0.05f + 0.02f * breath},
            {kLeftArm, 0.03f * breath, -0.05f - 0.02f * breath},
            {kRightLeg, 0, 0, 0.02f * (1 - breath)},
            {kLeftLeg, 0, 0, 0.02f * (1 - breath)}};
}

// The body sinks as the legs part, which keeps the feet near the ground.
Poses walk(float phase) {
    // The square makes the body sink at both ends of the stride, twice in a loop. The 0.07 added
    // to the legs undoes the torso's lean, which they would otherwise inherit.
    const float stride = std::sin(phase);
    return {{kTorso, -0.07f, 0, -0.16f * stride * stride},
            {kHead, 0.05f},
            {kRightArm, -0.7f * stride, 0.05f},
            {kLeftArm, 0.7f * stride, -0.05f},
            {kRightLeg, 0.07f + 0.75f * stride},
            {kLeftLeg, 0.07f - 0.75f * stride}};
}

// A track never starts over, so every moment of the loop must serve as its first.
Poses jump(float phase) {
    // Kept small so that the pose looks much the same wherever the track happens to be.
    const float sway = 0.07f * std::sin(phase);
    return {{kTorso, -0.05f},
            {kHead, 0.12f},
            {kRightArm, 2.5f + sway, 0.3f},
            {kLeftArm, 2.5f - sway, -0.3f},
            {kRightLeg, 0.45f - sway},
            {kLeftLeg, -0.35f + sway}};
}

struct Animation {
    int id;  ///< The Animate script asks for it by this number.
    std::string_view name;
    float seconds;
    // The phase runs from 0 to two pi over one loop, so a pose built from its sine ends where it
    // began.
    Poses (*poses_at)(float phase);
};

constexpr Animation kAnimations[] = {
    {1, "Idle", 3.2f, idle}, {2, "Walk", 0.62f, walk}, {3, "Jump", 0.8f, jump}};

base::Bytes keyframes_of(const Animation& animation) {
    constexpr int kSteps = 16;
    Dom dom;
    const dod::Id sequence = dom.insert("KeyframeSequence"_name, animation.name);
    dom.set(sequence, "Loop"_name, true);
    // The last keyframe repeats the first, because a loop is not blended across its end.
    for (int step = 0; step <= kSteps; ++step) {
        // Runs from 0 to 1 inclusive over 17 keyframes. For the walk of 0.62 seconds they are
        // 0.03875 apart.
        const float share = static_cast<float>(step) / kSteps;
        const dod::Id keyframe = dom.insert("Keyframe"_name, "Keyframe", sequence);
        dom.set(keyframe, "Time"_name, share * animation.seconds);
        for (const Pose& pose : animation.poses_at(share * 2 * std::numbers::pi_v<float>)) {
            // The poses lie side by side under the keyframe and do not follow the nesting of the
            // joints.
            dom.set(dom.insert("Pose"_name, pose.limb.name, keyframe), "CFrame"_name, pose.transform());
        }
    }
    return dod::binary::to_bytes(dom).value();
}

}  // namespace

void add_character(Recipes& recipes) {
    // Both files get the same model.
    recipes.push_back({"content/fonts/character3.dodm", character});
    recipes.push_back({"content/fonts/characterR15.dodm", character});
    for (const Animation& animation : kAnimations) {
        // The function runs later, but the reference it holds is to an element of a constant table
        // and stays valid.
        recipes.push_back({fmt::format("content/animations/{}.dodm", animation.id),
                           [&animation] { return keyframes_of(animation); }});
    }
}

}  // namespace content
