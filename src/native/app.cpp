/*
 * Implements the C calls that start, stop and feed the engine. Apart from the version query, they
 * reach one process-wide slot, whose lock is held while a lambda works on the App. Slot::with
 * turns the lambda's result into the int32_t answer, so ZQ7_NOT_STARTED (-1) can arrive where a
 * count or flag is expected. Results for the host's pointers wait in locals and are written after
 * the lock is released.
 */
#include "native/app.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/utf8.h"
#include "native/zq7.h"

namespace zq7 {
namespace {

constexpr std::int32_t kVersion = 2;

std::optional<std::string> valid_text(const char* text) {
    if (text == nullptr || !base::utf8::is_valid(text)) return std::nullopt;
    return text;
}

template <class T>
void write_if_wanted(T* array, std::size_t index, auto value) {
    // A lone output pointer counts as an array of one: zq7_touch passes index 0.
    if (array != nullptr) array[index] = static_cast<T>(value);
}

}  // namespace

Slot<App>& slot() {
    return Slot<App>::instance();
}

}  // namespace zq7

using zq7::App;
using zq7::slot;

int32_t zq7_version() noexcept {
    return zq7::kVersion;
}

int32_t zq7_start(int32_t width, int32_t height, const char* device, float density) noexcept {
    if (width <= 0 || height <= 0) return ZQ7_BAD_ARGUMENT;
    // The App is filled before it enters the slot, so other threads see the old state or the
    // complete new one. Starting again replaces a running App.
    App app;
    app.lifecycle.surface() = {static_cast<uint32_t>(width), static_cast<uint32_t>(height),
                               zq7::valid_text(device).value_or(""), density};
    slot().set(std::move(app));
    return ZQ7_OK;
}

void zq7_stop() noexcept {
    slot().set(std::nullopt);
}

int32_t zq7_started() noexcept {
    return slot().started();
}

int32_t zq7_resize(int32_t width, int32_t height, float density) noexcept {
    if (width <= 0 || height <= 0) return ZQ7_BAD_ARGUMENT;
    return slot().with([&](App& app) {
        app.lifecycle.surface().resize(static_cast<uint32_t>(width), static_cast<uint32_t>(height), density);
    });
}

int32_t zq7_event(uint32_t event, int32_t* kinds, int32_t* widths, int32_t* heights) noexcept {
    if (event > ZQ7_EVENT_STOP) return ZQ7_BAD_ARGUMENT;
    std::vector<mobile::lifecycle::Action> actions;
    const int32_t count = slot().with([&](App& app) {
        actions = app.lifecycle.handle(static_cast<mobile::lifecycle::Event>(event));
        // The host's arrays hold ZQ7_MOST_ACTIONS entries, so a fifth action would be neither
        // written nor counted.
        return std::min<std::size_t>(actions.size(), ZQ7_MOST_ACTIONS);
    });
    // When nothing is started, count is -1. std::cmp_less compares by value; a plain < would
    // convert -1 to a huge unsigned number and read past the empty vector.
    for (std::size_t index = 0; kinds != nullptr && std::cmp_less(index, count); ++index) {
        kinds[index] = static_cast<int32_t>(actions[index].kind);
        zq7::write_if_wanted(widths, index, actions[index].width);
        zq7::write_if_wanted(heights, index, actions[index].height);
    }
    return count;
}

int32_t zq7_phase() noexcept {
    // The enum goes out as its number, so its order has to match ZQ7_PHASE_.
    return slot().with([](App& app) { return app.lifecycle.phase(); });
}

int32_t zq7_touch(uint64_t id, uint32_t phase, float* tap_x, float* tap_y, float x, float y,
                  double time) noexcept {
    if (phase > ZQ7_TOUCH_ENDED) return ZQ7_BAD_ARGUMENT;
    std::optional<mobile::Point> tap;
    const int32_t answer = slot().with([&](App& app) {
        const auto event = app.touches.event(id, static_cast<mobile::touch::Phase>(phase), {x, y}, time);
        if (!event) return ZQ7_TOUCH_IGNORED;
        tap = event->tap;
        return tap ? ZQ7_TOUCH_TAPPED : ZQ7_TOUCH_TAKEN;
    });
    if (tap) {
        zq7::write_if_wanted(tap_x, 0, tap->x);
        zq7::write_if_wanted(tap_y, 0, tap->y);
    }
    return answer;
}

int32_t zq7_touch_sunk(float x, float y) noexcept {
    return slot().with([&](App& app) { app.touches.sunk({x, y}); });
}

int32_t zq7_touches_live() noexcept {
    return slot().with([](App& app) { return app.touches.live(); });
}

int32_t zq7_keyboard_focus(uintptr_t handle) noexcept {
    return slot().with([&](App& app) { app.keyboard.focus(handle, ""); });
}

int32_t zq7_keyboard_release() noexcept {
    return slot().with([](App& app) { app.keyboard.release(); });
}

int32_t zq7_keyboard_up() noexcept {
    return slot().with([](App& app) { return app.keyboard.focused(); });
}

int32_t zq7_keyboard_typed(const char* text, int32_t enter, int32_t cursor) noexcept {
    const auto line = zq7::valid_text(text);
    if (!line) return ZQ7_BAD_ARGUMENT;
    // A negative cursor becomes 0, since casting -1 straight to std::size_t would give an enormous
    // position.
    const auto characters = static_cast<std::size_t>(std::max(cursor, 0));
    // The index() of the result is the answer, so its numbering has to match ZQ7_TYPED_IGNORED (0)
    // to ZQ7_TYPED_COMMAND (3).
    return slot().with([&](App& app) { return app.keyboard.typed(*line, enter != 0, characters).index(); });
}
