#include <filesystem>

#include <gmock/gmock.h>

#include "dod/place_file.h"
#include "script/vm/compile.h"
#include "sound/clip.h"
#include "support/folders.h"
#include "world/math.h"

namespace {

using dod::dom::Dom;
using dod::types::CFrame;
using world::math::Basis;
using world::math::Vec3;

base::Path in_content(const base::Path& inner) {
    return support::bin_folder() / "content" / inner;
}

void expect_to_compile(std::string_view source) {
    const auto chunk = script::compile_with_debug(source);
    EXPECT_TRUE(chunk) << chunk.error().text;
}

Vec3 to_world(const CFrame& frame, Vec3 local) {
    return Vec3{frame.position.x, frame.position.y, frame.position.z} + Basis{frame.rotation}.to_world(local);
}

TEST(ContentFiles, EveryScriptCompiles) {
    for (const char* starter : {"scripts/StarterScript.lua", "scripts2020/StarterScript.lua",
                                "internal/Mobile/LuaAppStarterScript.lua"}) {
        EXPECT_TRUE(base::is_file(in_content(starter))) << starter;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(in_content(""))) {
        if (entry.path().extension() != ".lua") continue;
        SCOPED_TRACE(entry.path());
        expect_to_compile(base::as_text(base::read_file(entry).value()));
    }
}

TEST(ContentFiles, EveryScriptModelLoadsAndCompiles) {
    const std::pair<const char*, std::size_t> models[] = {
        {"characterControlScript.dodmx", 1},       {"characterCameraScript.dodmx", 1},
        {"humanoidAnimateLocalKeyframe2.dodm", 1}, {"humanoidAnimateR15.dodm", 1},
        {"humanoidSoundNewLocal.dodmx", 1},        {"humanoidHealthRegenScript.dodm", 1},
    };
    for (const auto& [file, scripts] : models) {
        SCOPED_TRACE(file);
        const auto model = dod::load(in_content("fonts") / file);
        ASSERT_TRUE(model);
        EXPECT_EQ(model->size(), scripts);
        for (const dod::Id id : model->walk())
            expect_to_compile(model->get(id).get("Source"_name)->characters().value());
    }
}

TEST(ContentFiles, EverySoundIsLoudWithoutClippingAndEndsWithoutAClick) {
    for (const auto& [file, loops] : {std::pair{"water.wav", true},
                                      {"chime.wav", true},
                                      {"step.wav", false},
                                      {"jump.wav", false},
                                      {"landing.wav", false}}) {
        SCOPED_TRACE(file);
        const auto clip =
            sound::clip::Clip::decode(base::read_file(in_content("sounds") / file).value(), "wav");
        ASSERT_TRUE(clip);
        ASSERT_EQ(clip->channels, 1u);
        const std::vector<float>& samples = clip->samples;
        float peak = 0;
        double steps = 0;
        for (std::size_t index = 0; index < samples.size(); ++index) {
            peak = std::max(peak, std::abs(samples[index]));
            if (index > 0) steps += std::pow(samples[index] - samples[index - 1], 2);
        }
        EXPECT_GT(peak, 0.5f);
        EXPECT_LT(peak, 0.99f);
        // A loop's last sample leads into its first as one sample leads into the next.
        const float typical_step = static_cast<float>(std::sqrt(steps / static_cast<double>(samples.size())));
        const float last_step = loops ? samples.front() - samples.back() : samples.back();
        EXPECT_LT(std::abs(last_step), loops ? 2 * typical_step : 0.01f);
    }
}

TEST(ContentFiles, EachJointOfTheCharacterLiesWhereBothItsPartsMeet) {
    for (const char* file : {"fonts/character3.dodm", "fonts/characterR15.dodm"}) {
        const Dom model = dod::load(in_content(file)).value();
        ASSERT_EQ(model.roots().size(), 1u);
        EXPECT_TRUE(model.find_child_of_class(*model.roots().first(), "Humanoid"_name));
        EXPECT_EQ(model.of_class("Motor6D"_name).size(), 6u);
        for (const dod::Id id : model.of_class("Motor6D"_name)) {
            const dod::dom::Instance& joint = model.get(id);
            const auto pivot = [&](dod::Name part, dod::Name offset) {
                const auto& holder = model.get(joint.get_if<dod::types::Ref>(part)->id.value());
                return to_world(*holder.get_if<CFrame>("CFrame"_name),
                                to_world(*joint.get_if<CFrame>(offset), {}));
            };
            EXPECT_EQ(pivot("Part0"_name, "C0"_name), pivot("Part1"_name, "C1"_name)) << model.name(id);
        }
    }
}

TEST(ContentFiles, AnimationsPoseEveryLimbAndEndWhereTheyBegin) {
    for (const char* file : {"animations/1.dodm", "animations/2.dodm", "animations/3.dodm"}) {
        SCOPED_TRACE(file);
        const Dom animation = dod::load(in_content(file)).value();
        const std::vector<dod::Id> keyframes(animation.of_class("Keyframe"_name).begin(),
                                             animation.of_class("Keyframe"_name).end());
        ASSERT_GT(keyframes.size(), 2u);
        for (const char* limb : {"Torso", "Head", "Right Arm", "Left Arm", "Right Leg", "Left Leg"}) {
            const auto corner = [&](dod::Id keyframe) {
                const auto& pose = animation.get(animation.find_child(keyframe, limb).value());
                return to_world(*pose.get_if<CFrame>("CFrame"_name), {1, 1, 1});
            };
            EXPECT_LT((corner(keyframes.front()) - corner(keyframes.back())).length(), 1e-4f) << limb;
        }
    }
}

}  // namespace
