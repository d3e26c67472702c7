// The methods whose work lies in what they ask of the host.

#include <map>
#include <variant>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/hostile_place.h"
#include "support/script_place.h"
#include "support/streams.h"

namespace script {
namespace {

using support::ScriptPlace;

/// Keeps flags of all three kinds and remembers motors, which the recorder does not.
class DeviceHost final : public host::Host {
public:
    using Reply = host::Answer<std::string>;

    Reply http_get(std::string_view) override { return ""; }
    Reply http_post(std::string_view, std::string_view, std::string_view) override { return ""; }
    double stat(std::string_view) override { return 0; }
    std::string version() override { return ""; }

    std::optional<bool> flag(std::string_view name) override {
        return flags.contains(name) ? std::optional(find<bool>(name) == true) : std::nullopt;
    }
    std::optional<std::int64_t> int_flag(std::string_view name) override { return find<std::int64_t>(name); }
    std::optional<std::string> text_flag(std::string_view name) override { return find<std::string>(name); }

    void define_flag(std::string_view name, bool value) override { define("FFlag", name, value); }
    void define_int(std::string_view name, std::int64_t value) override { define("FInt", name, value); }
    void define_text(std::string_view name, std::string_view text) override {
        define("FString", name, std::string(text));
    }

    void vibrate(std::string_view gamepad, std::string_view motor, float intensity) override {
        motors += fmt::format("{} {} {};", gamepad, motor, intensity);
    }

    using Flag = std::variant<bool, std::int64_t, std::string>;
    std::map<std::string, Flag, std::less<>> flags;
    std::string motors;

private:
    template <class T>
    std::optional<T> find(std::string_view name) const {
        const auto found = flags.find(name);
        const T* value = found != flags.end() ? std::get_if<T>(&found->second) : nullptr;
        return value ? std::optional(*value) : std::nullopt;
    }

    void define(std::string prefix, std::string_view name, const Flag& value) {
        flags.emplace(prefix.append(name), value);
    }
};

/// A method call on `game`, and the first line of its result or error.
struct Call {
    std::string_view call;
    std::string_view answer;
};

void expect_answers(const ScriptPlace& place, std::initializer_list<Call> calls) {
    for (const auto& [call, answer] : calls) {
        const std::string text =
            place.eval(fmt::format("return select(2, pcall(function() return game:{} end))", call));
        EXPECT_EQ(text.substr(0, text.find('\n')), answer) << call;
    }
}

TEST(FastFlags, AreFoundWithTheirPrefixFirstAndDefinedOnce) {
    const ScriptPlace place;
    const auto host = std::make_shared<DeviceHost>();
    host->flags = {{"FFlagA", true},   {"A", false},      {"Bare", true}, {"DFIntB", -7},
                   {"DFFlagC", false}, {"FStringD", "d"}, {"FIntD", 4}};
    place.runtime->set_host(host);
    expect_answers(place, {
                              {"GetFFlag('A')", "true"},
                              {"GetFastFlag('Bare')", "true"},
                              {"GetFastFlag('FIntD')", "false"},
                              {"GetFFlag('D')", "runtime error: D is not a known flag"},
                              {"GetFastInt('A')", "runtime error: A is not a known number"},
                              {"GetFastString('A')", "runtime error: A is not a known string"},
                              {"DefineFastFlag('A', false)", "true"},
                              {"DefineFastFlag('New', 0)", "true"},
                              {"DefineFastFlag('Off')", "false"},
                              {"DefineFastInt('New', 5)", "5"},
                              {"DefineFastInt('New', 9)", "5"},
                              {"GetFastInt('FIntNew')", "5"},
                              {"DefineFastString('New', '007')", "007"},
                              {"GetFastString('New')", "007"},
                              {"GetFVariable('B')", "-7"},
                              {"GetFVariable('C')", "false"},
                              {"GetFVariable('D')", "d"},
                              {"GetFVariable('Bare')", "true"},
                              {"GetFVariable('E')", "runtime error: Flag E does not exist"},
                          });
}

TEST(OfflineHost, LeavesDefaultsStandingAndItsRefusalsReachTheScript) {
    const ScriptPlace place;
    place.runtime->set_host(std::make_shared<host::Offline>());
    expect_answers(place, {
                              {"DefineFastString('A', 'text')", "text"},
                              {"Click('PNG', 1, 1)", "runtime error: this host cannot render"},
                              {"GetDataStore('s'):UpdateAsync('k', error)",
                               "runtime error: ZivaDirezAzazuzi cannot be used, the place is not running on "
                               "a server with storage"},
                          });
}

TEST(Thumbnails, AreAskedOfTheHostUnlessRefused) {
    const ScriptPlace place;
    EXPECT_EQ(place.eval(R"(
        game:Click("PNG", 1, 2, 1)
        game:ClickTexture("texture", "JPG", 3, 4)
        game:ClickSilhouette("PNG", 5, 6, "shape")
        assert(not pcall(game.Click, game, "PNG", -1, 2))
        return game:ClickSilhouette("PNG", 7, 8))"),
              "");
    place.dom().insert("ThumbnailGenerator"_name, "Thumbnails", place.dom().find_class("DataModel"_name));
    const std::string refusal = place.eval("game.Click(game.ThumbnailGenerator, 'PNG', 1, 1)");
    EXPECT_TRUE(refusal.contains("Click (of ThumbnailGenerator) requires TarnelSecurity")) << refusal;
    const std::vector<host::RenderRequest> expected = {
        {"Click", "PNG", "", 1, 2, true, false},
        {"ClickTexture", "JPG", "texture", 3, 4, true, false},
        {"ClickSilhouette", "PNG", "shape", 5, 6, true, false},
        {"ClickSilhouette", "PNG", "", 7, 8, true, false},
    };
    EXPECT_EQ(place.host->renders(), expected);
}

TEST(Voice, StatesAndDevicesAreTheHosts) {
    const ScriptPlace place;
    place.host->with_voice(1, host::kVoiceMuted).with_voice(2, 5).with_voice_devices({"A", "B"}, {"S"});
    expect_answers(place, {
                              {"VoiceChatGetState(1) == Enum.VoiceChatState.Muted", "true"},
                              {"VoiceChatGetState(2).Name", "UnknownUser"},
                              {"VoiceChatGetState(2).Value", "5"},
                              {"VoiceChatGetState(3).Value", "3"},
                              {"IsVoiceEnabledForUserId(1)", "true"},
                              {"IsVoiceEnabledForUserIdAsync(3)", "false"},
                              {"GetMicDevices()[2]", "B"},
                              {"GetSpeakerDevices()[1]", "S"},
                              {"GetMicDevice()", "A"},
                              {"GetSpeakerDevice()", "S"},
                          });
    EXPECT_EQ(place.eval(R"(
        game:VoiceChatSetMuteState(3) game:VoiceChatSetMuteState(4, 0)
        game:SetMicDevice("B") game:SetSpeakerDevice(42)
        game.VoiceChatService.EnableDefaultVoice = true
        return game:IsVoiceEnabledForUserId(3))"),
              "true");
    EXPECT_EQ(place.host->mutes(), (std::vector<std::pair<std::int64_t, bool>>{{3, false}, {4, true}}));
    EXPECT_EQ(place.host->picks(), (std::vector<std::pair<bool, std::string>>{{false, "B"}, {true, "42"}}));
}

TEST(Voice, StatesAreHiddenFromLowIdentities) {
    expect_answers(ScriptPlace({}, vm::Role::Local),
                   {{"VoiceChatGetState(1)",
                     "runtime error: VoiceChatGetState (of PlatformService) requires TarnelScriptSecurity"}});
}

TEST(Haptics, MotorsHaveDefaultsAndAClampedIntensity) {
    const ScriptPlace place;
    const auto host = std::make_shared<DeviceHost>();
    place.runtime->set_host(host);
    EXPECT_EQ(place.eval(R"(
        game:SetMotor("Gamepad2", Enum.VibrationMotor.Small, 0.5)
        for _, intensity in {2, -3, 0 / 0} do game:SetMotor(nil, 1, intensity) end
        assert(not pcall(game.SetMotor, game))
        return game:GetMotor())"),
              "0");
    EXPECT_EQ(host->motors, "Gamepad2 Small 0.5;Gamepad1 Large 1;Gamepad1 Large 0;Gamepad1 Large 0;");
}

TEST(InsertService, AnAssetsBrokenChunksReachTheTerminalBlanked) {
    const ScriptPlace place;
    place.host->with_asset("", support::hostile_place());
    std::string loaded;
    const std::string shown = support::captured(
        stderr, [&] { loaded = place.eval("return Instance.new('InsertService'):LoadAsset(7).ClassName"); });
    EXPECT_EQ(loaded, "Model");
    EXPECT_EQ(shown, support::kHostilePlaceWarnings);
}

}  // namespace
}  // namespace script
