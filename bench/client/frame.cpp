#include <cstdlib>

#include "client/link/converter.h"
#include "support/app_rig.h"
#include "support/figure.h"
#include "support/quiet.h"

namespace {

namespace to_client = net::packet::to_client;
using client::connection::FromServer;
using support::AppRig;

/// Has Mesa draw nothing, so that a frame's time is what is spent outside the graphics driver.
void switch_the_driver_off() {
    setenv("GALLIUM_NOOP", "1", /*replace=*/1);
}

/// Has Mesa's software driver draw on the thread that asks it to. Its own threads hold buffers in heaps of
/// their own for as long as they take, and those would count as what the client gained.
void draw_on_this_thread() {
    setenv("LP_NUM_THREADS", "0", /*replace=*/1);
}

/// Boxes 8 studs apart, in a square around the spawn point.
std::vector<net::packet::Part> town_of(std::uint32_t count) {
    const auto side = static_cast<std::uint32_t>(std::ceil(std::sqrt(count)));
    const auto along = [&](std::uint32_t index) { return (static_cast<float>(index) - side / 2 + 0.5f) * 8; };
    std::vector<net::packet::Part> parts;
    for (std::uint32_t i = 0; i < count; ++i) {
        parts.push_back(support::box(2 + i, {along(i % side), 1, along(i / side)}, {2, 2, 2}));
    }
    return parts;
}

std::deque<FromServer> converted(const AppRig& rig,
                                 std::initializer_list<net::packet::ServerPacket> packets) {
    std::deque<FromServer> messages;
    client::connection::Converter converter(
        rig.game().resolver, [&](FromServer message) { messages.push_back(std::move(message)); });
    for (const net::packet::ServerPacket& packet : packets) converter.convert(packet);
    return messages;
}

/// A joined client with a window, among still parts and other players who walk.
class Crowd {
public:
    Crowd(std::uint32_t parts, std::uint32_t players) : players_(players) {
        switch_the_driver_off();
        rig_.open_window();
        rig_.join(town_of(parts));
        for (std::uint32_t i = 0; i < players; ++i)
            rig_.receive(to_client::PlayerJoined{100 + i, fmt::format("P{}", i)});
        // Long enough for the loading screen to go.
        for (int frame = 0; frame < 200; ++frame) this->frame();
    }

    /// The seconds of one frame, with the snapshot that a server sends for it. The link converts that on
    /// another thread, so that is left out.
    double frame() {
        to_client::Players snapshot;
        to_client::Bodies bodies;
        walked_ = std::fmod(walked_ + 0.25f, 10.0f);
        for (std::uint32_t i = 0; i < players_; ++i) {
            const net::packet::Vec3 at{static_cast<float>(i) - 16, 3, -20 - walked_};
            snapshot.players.push_back(
                {.user_id = 100 + i, .position = at, .health = 100, .max_health = 100});
            for (std::uint8_t kind = 5; kind <= 10; ++kind) {
                bodies.parts.push_back({.shape = {.position = at, .size = {1, 1, 1}, .kind = kind}});
            }
        }
        auto messages = converted(rig_, {snapshot, bodies});
        rig_.now += std::chrono::microseconds(16'667);
        return bench::seconds([&] {
            rig_.app->session().apply(std::move(messages));
            rig_.app->redraw(rig_);
        });
    }

    /// The seconds of twenty frames.
    double frames() {
        double total = 0;
        for (int i = 0; i < 20; ++i) total += frame();
        return total;
    }

private:
    AppRig rig_;
    std::uint32_t players_;
    float walked_ = 0;
};

double compare(Crowd large, Crowd small) {
    return bench::trial_ratio([&] { return large.frames(); }, [&] { return small.frames(); });
}

const bench::Figure kStillParts("client: a frame among 100,000 still parts against 1,000",
                                bench::at_most(1.1), [] {
                                    const bench::Quiet quiet;
                                    return compare(Crowd(100'000, 1), Crowd(1'000, 1));
                                });

const bench::Figure kPlayers("client: a frame with 32 moving players against 4", bench::at_most(10), [] {
    const bench::Quiet quiet;
    return compare(Crowd(1'000, 32), Crowd(1'000, 4));
});

const bench::Figure kWorld("client: applying a world of ten times the parts", bench::at_most(13), [] {
    const bench::Quiet quiet;
    const auto apply_world = [](std::uint32_t parts) {
        AppRig rig;
        auto messages = converted(rig, {to_client::World{.parts = town_of(parts)}});
        return bench::seconds([&] { rig.app->session().apply(std::move(messages)); });
    };
    return bench::trial_ratio([&] { return apply_world(100'000); }, [&] { return apply_world(10'000); });
});

const bench::Figure kMemory("client: bytes gained in each of 100,000 frames of walking", bench::at_most(1),
                            [] {
                                const bench::Quiet quiet;
                                draw_on_this_thread();
                                AppRig rig;
                                rig.open_window();
                                rig.join();
                                rig.key(platform::KeyCode::KeyW, true);
                                const auto heap_after = [&](int frames) {
                                    for (int frame = 0; frame < frames; ++frame) {
                                        // Round and round, so as to stay on the floor.
                                        rig.game().cameras.turn(5, 0);
                                        rig.now += std::chrono::microseconds(16'667);
                                        // Drawing in software is too slow for every frame, and the driver
                                        // that draws nothing leaks.
                                        if (frame % 200 == 0) {
                                            rig.app->redraw(rig);
                                        } else {
                                            rig.app->advance(rig);
                                            rig.game().with_the_bodies(0);
                                        }
                                    }
                                    rig.game().core->vm.collect_all();
                                    return static_cast<double>(bench::heap_bytes());
                                };
                                const double before = heap_after(5'000);
                                return (heap_after(100'000) - before) / 100'000;
                            });

}  // namespace
