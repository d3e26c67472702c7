/*
 * Runs the client App in a test without a screen, a server or real time. The rig hands the App
 * window events, converted server packets and clock steps, and each call acts on the App at once.
 * OwnHome redirects the process's folders before the App is built, and puts the environment back
 * after the App is gone.
 */
#include "support/app_rig.h"

#include <cstdlib>

#include "client/link/converter.h"
#include "support/offscreen_window.h"
#include "support/script_place.h"

namespace support {

namespace to_client = net::packet::to_client;

base::Result<std::shared_ptr<platform::GraphicsContext>> FakeWindow::open_context() {
    if (!has_adapter) return base::fail("no driver");
    return std::make_shared<OffscreenWindow>(size.width, size.height);
}

OwnHome::OwnHome() {
    const std::pair<const char*, const char*> variables[] = {{"HOME", path().c_str()},
                                                             {"LOCALAPPDATA", path().c_str()},
                                                             {"TMPDIR", path().c_str()},
                                                             {"SDL_AUDIODRIVER", "dummy"}};
    for (const auto& [name, value] : variables) {
        const char* old = std::getenv(name);
        // A variable that was not set is kept as nullopt, apart from an empty one, so that the
        // destructor can unset it again.
        before_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        setenv(name, value, /*replace=*/1);
    }
}

OwnHome::~OwnHome() {
    for (const auto& [name, old] : before_) old ? setenv(name, old->c_str(), /*replace=*/1) : unsetenv(name);
}

AppRig::AppRig(const std::optional<base::Path>& place_file) {
    // Nothing listens on port 1, so the site's settings are refused at once.
    const client::Launch launch({"--placeId", "1", "--userId", "1", "--base", "http://127.0.0.1:1"},
                                bin_folder(),
                                /*development=*/false);
    // The clock reads the rig's own field, so the App sees time move only when now is changed.
    const auto clock = [this] { return now; };
    app = place_file ? client::App::new_with(launch, place_file, clock) : client::App::joining(launch, clock);
}

void AppRig::receive(net::packet::ServerPacket packet) {
    std::deque<client::connection::FromServer> messages;
    // One packet may become several messages; they are gathered in order and applied together.
    client::connection::Converter(game().resolver, [&](client::connection::FromServer message) {
        messages.push_back(std::move(message));
    }).convert(std::move(packet));
    app->session().apply(std::move(messages));
}

void AppRig::join(std::vector<net::packet::Part> parts) {
    // Positions are centres: a box 2 high at -1 has its top at 0.
    parts.push_back(box(1, {0, -1, 0}, {2000, 2, 2000}));
    receive(to_client::Connected{.user_id = kUserId, .spawn = {0, 3, 0}});
    receive(to_client::World{.parts = std::move(parts)});
}

void AppRig::run_frames(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // The division drops the fraction, giving 16,666,666 ns, so 60 frames fall 40 ns short of
        // a second. The clock moves first, so that advance sees the new time.
        now += std::chrono::nanoseconds(1'000'000'000 / 60);
        app->advance(*this);
    }
}

void AppRig::key(platform::KeyCode code, bool pressed, std::string text) {
    send(platform::event::Key{.code = code, .pressed = pressed, .text = std::move(text)});
}

std::string AppRig::eval(std::string_view source) const {
    return eval_in(game().core->vm, source, script::Origin::Client);
}

net::packet::Part box(std::uint32_t id, net::packet::Vec3 position, net::packet::Vec3 size) {
    return {.id = id, .shape = {.position = position, .size = size}};
}

}  // namespace support
