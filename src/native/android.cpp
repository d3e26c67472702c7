/*
 * Takes the calls of the Java side and hands them to the engine's C interface, or, for recognised
 * gestures, straight to the app's queue. Strings and whole-number coordinates are converted on the
 * way. The order of calls matters around the lifecycle: sizes are handed over before the event
 * that needs them. The entry points are `noexcept`, so an exception that escaped one would end the
 * process instead of unwinding into Java.
 */
#include <cstdint>
#include <string>

#include "native/app.h"
#include "native/jni.h"
#include "native/zq7.h"
#include "native/zq7_android.h"

namespace {

/// A Java string that can be passed on as a C string; one that a NUL would cut short is empty instead.
std::string c_text_of(Zq7JavaEnv* env, Zq7JavaRef string) {
    const std::string text = zq7::jni::text_of(env, string);
    // The NUL must be looked for while the length is known; behind a plain C pointer the rest of
    // the text is out of sight.
    return text.contains('\0') ? std::string() : text;
}

void report(uint32_t event) {
    zq7_event(event, nullptr, nullptr, nullptr);
}

mobile::Point point(int32_t x, int32_t y) {
    // A float holds whole numbers exactly up to 16,777,216, far beyond screen coordinates.
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

void Java_com_brasmoor_zq7_ActivityGlView_nativeStartGame(Zq7JavaEnv* env, Zq7JavaRef, Zq7JavaRef device,
                                                          int32_t width, int32_t height,
                                                          float density) noexcept {
    // The temporary string lives until this statement ends, so the pointer is valid during the
    // call but not after it.
    zq7_start(width, height, c_text_of(env, device).c_str(), density);
    report(ZQ7_EVENT_START);
}

void Java_com_brasmoor_zq7_ActivityGlView_nativeStopGame(Zq7JavaEnv*, Zq7JavaRef) noexcept {
    // The reverse of starting: the event goes out before the engine is stopped.
    report(ZQ7_EVENT_STOP);
    zq7_stop();
}

void Java_com_brasmoor_zq7_ActivityGlView_nativeStartUpGraphics(Zq7JavaEnv* env, Zq7JavaRef, Zq7JavaRef,
                                                                Zq7JavaRef text, int32_t width,
                                                                int32_t height, float density) noexcept {
    zq7::jni::text_of(env, text);
    // The new size goes first, because a lifecycle works out the buffers' size while it handles
    // the event.
    zq7_resize(width, height, density);
    report(ZQ7_EVENT_GRAPHICS_READY);
}

void Java_com_brasmoor_zq7_ActivityGlView_nativeShutDownGraphics(Zq7JavaEnv*, Zq7JavaRef) noexcept {
    report(ZQ7_EVENT_GRAPHICS_GONE);
}

void Java_com_brasmoor_zq7_ActivityGlView_nativeOnLowMemory(Zq7JavaEnv*, Zq7JavaRef) noexcept {
    report(ZQ7_EVENT_LOW_MEMORY);
}

void Java_com_brasmoor_zq7_ActivityGlView_nativeHandleBackPressed(Zq7JavaEnv*, Zq7JavaRef) noexcept {
    report(ZQ7_EVENT_BACK);
}

void Java_com_brasmoor_zq7_ActivityGlView_nativePassText(Zq7JavaEnv* env, Zq7JavaRef, Zq7JavaRef,
                                                         Zq7JavaRef text, int32_t enter,
                                                         int32_t cursor) noexcept {
    zq7_keyboard_typed(c_text_of(env, text).c_str(), enter, cursor);
}

void Java_com_brasmoor_zq7_ActivityGlView_nativeReleaseFocus(Zq7JavaEnv*, Zq7JavaRef) noexcept {
    zq7_keyboard_release();
}

int32_t Java_com_brasmoor_zq7_ActivityGlView_nativeVersion(Zq7JavaEnv*, Zq7JavaRef) noexcept {
    return zq7_version();
}

void Java_com_brasmoor_zq7_InputListener_nativePassInput(Zq7JavaEnv*, Zq7JavaRef, int32_t id, int32_t x,
                                                         int32_t y, int32_t phase) noexcept {
    const mobile::Point position = point(x, y);
    // Widening keeps ids distinct: -1 becomes the largest 64-bit number. A negative phase becomes
    // a large number, not one of the three known phases.
    zq7_touch(static_cast<uint64_t>(id), static_cast<uint32_t>(phase), nullptr, nullptr, position.x,
              position.y, /*time=*/0);
}

void Java_com_brasmoor_zq7_InputListener_nativePassTapGesture(Zq7JavaEnv*, Zq7JavaRef, int32_t x,
                                                              int32_t y) noexcept {
    // The host has already recognised this tap, so it is queued as it is and does not go through
    // `zq7_touch`.
    zq7::slot().with([&](zq7::App& app) { app.gestures.tap(point(x, y)); });
}

void Java_com_brasmoor_zq7_InputListener_nativePassPinchGesture(Zq7JavaEnv*, Zq7JavaRef, int32_t state,
                                                                int32_t x1, int32_t y1, int32_t x2,
                                                                int32_t y2, float first,
                                                                float second) noexcept {
    // States 0, 1 and 2 become 1, 2 and 3, and the rest become 0. The range is tested before the
    // cast, since 256 + 1 would wrap to 1 in eight bits and pass for state 0.
    const auto phase = static_cast<uint8_t>(state >= 0 && state <= 2 ? state + 1 : 0);
    zq7::slot().with(
        [&](zq7::App& app) { app.gestures.pinch(phase, {point(x1, y1), point(x2, y2)}, first, second); });
}
