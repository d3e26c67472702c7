/// The C interface of libzq7, for a host shell that owns its window, input, audio devices and network link.
///
/// Any thread may call any function at any time. Unless it says otherwise, a function answers ZQ7_OK,
/// ZQ7_NOT_STARTED or ZQ7_BAD_ARGUMENT; arguments are tested first, and a call that fails changes nothing.
/// The engine and voice chat start and stop independently of each other.
#pragma once

#include <stdint.h>

#define ZQ7_API __attribute__((visibility("default")))

#ifdef __cplusplus
#define ZQ7_NOEXCEPT noexcept
extern "C" {
#else
#define ZQ7_NOEXCEPT
#endif

/// The results that every function shares.
enum { ZQ7_OK = 0, ZQ7_NOT_STARTED = -1, ZQ7_BAD_ARGUMENT = -2 };

/// What the host reports to `zq7_event`.
enum {
    ZQ7_EVENT_START,
    ZQ7_EVENT_GRAPHICS_READY,
    ZQ7_EVENT_GRAPHICS_GONE,
    ZQ7_EVENT_PAUSE,
    ZQ7_EVENT_RESUME,
    ZQ7_EVENT_LOW_MEMORY,
    ZQ7_EVENT_BACK,
    ZQ7_EVENT_STOP,
};

/// What `zq7_event` asks for in return. The first two come with a size.
enum {
    ZQ7_ACTION_CREATE_SURFACE,
    ZQ7_ACTION_RECREATE_BUFFERS,
    ZQ7_ACTION_RELEASE_SURFACE,
    ZQ7_ACTION_PAUSE,
    ZQ7_ACTION_RESUME,
    ZQ7_ACTION_FREE_MEMORY,
    ZQ7_ACTION_BACK,
    ZQ7_ACTION_STOP,
};

/// The length of the arrays that `zq7_event` writes to.
enum { ZQ7_MOST_ACTIONS = 4 };

/// The answers of `zq7_phase`.
enum { ZQ7_PHASE_CREATED, ZQ7_PHASE_RUNNING, ZQ7_PHASE_PAUSED, ZQ7_PHASE_SURFACELESS, ZQ7_PHASE_FINISHED };

/// What a finger did.
enum { ZQ7_TOUCH_BEGAN, ZQ7_TOUCH_MOVED, ZQ7_TOUCH_ENDED };

/// The answers of `zq7_touch`.
enum { ZQ7_TOUCH_IGNORED, ZQ7_TOUCH_TAKEN, ZQ7_TOUCH_TAPPED };

/// The answers of `zq7_keyboard_typed`.
enum { ZQ7_TYPED_IGNORED, ZQ7_TYPED_CHANGED, ZQ7_TYPED_SUBMITTED, ZQ7_TYPED_COMMAND };

/// Runs the whole player, with its own window, on `count` launch arguments without the program's name. One
/// that is null or not UTF-8 is left out. Answers the exit code. For the main thread, once.
ZQ7_API int32_t zq7_ios_run(const char* const* args, int32_t count) ZQ7_NOEXCEPT;

/// The version of this interface: 2.
ZQ7_API int32_t zq7_version(void) ZQ7_NOEXCEPT;

/// Starts the engine afresh on a surface of a positive size in physical pixels. A `device` name that is null
/// or not UTF-8 counts as empty.
ZQ7_API int32_t zq7_start(int32_t width, int32_t height, const char* device, float density) ZQ7_NOEXCEPT;

/// Drops the engine's state.
ZQ7_API void zq7_stop(void) ZQ7_NOEXCEPT;

/// 1 while the engine is started, else 0.
ZQ7_API int32_t zq7_started(void) ZQ7_NOEXCEPT;

/// Records the surface's new size, which must be positive, and density.
ZQ7_API int32_t zq7_resize(int32_t width, int32_t height, float density) ZQ7_NOEXCEPT;

/// Reports a ZQ7_EVENT_ and answers the number of actions that it calls for. They are written to the arrays
/// that are not null, and to none when `kinds` is null.
ZQ7_API int32_t zq7_event(uint32_t event, int32_t* kinds, int32_t* widths, int32_t* heights) ZQ7_NOEXCEPT;

/// The ZQ7_PHASE_ that the events so far have led to.
ZQ7_API int32_t zq7_phase(void) ZQ7_NOEXCEPT;

/// Reports that a finger began, moved or ended at `time` seconds. With ZQ7_TOUCH_TAPPED the tap's position is
/// written through the pointers that are not null.
ZQ7_API int32_t zq7_touch(uint64_t id, uint32_t phase, float* tap_x, float* tap_y, float x, float y,
                          double time) ZQ7_NOEXCEPT;

/// Reports that the host's GUI took the touch that began exactly here, so that it will not be a tap.
ZQ7_API int32_t zq7_touch_sunk(float x, float y) ZQ7_NOEXCEPT;

/// The number of fingers that are down.
ZQ7_API int32_t zq7_touches_live(void) ZQ7_NOEXCEPT;

/// Gives the keyboard to the text field that the host calls `handle`.
ZQ7_API int32_t zq7_keyboard_focus(uintptr_t handle) ZQ7_NOEXCEPT;

/// Takes the keyboard away from its field.
ZQ7_API int32_t zq7_keyboard_release(void) ZQ7_NOEXCEPT;

/// 1 while a field has the keyboard, else 0.
ZQ7_API int32_t zq7_keyboard_up(void) ZQ7_NOEXCEPT;

/// Reports the field's whole text, which must be UTF-8, and answers a ZQ7_TYPED_. `cursor` counts characters;
/// `enter` is non-zero for the return key.
ZQ7_API int32_t zq7_keyboard_typed(const char* text, int32_t enter, int32_t cursor) ZQ7_NOEXCEPT;

/// Starts voice chat afresh: muted, with an open microphone.
ZQ7_API int32_t zq7_voice_start(void) ZQ7_NOEXCEPT;

/// Drops voice chat's state.
ZQ7_API void zq7_voice_stop(void) ZQ7_NOEXCEPT;

/// 1 while voice chat is started, else 0.
ZQ7_API int32_t zq7_voice_started(void) ZQ7_NOEXCEPT;

/// The samples in one frame of mono speech: 320.
ZQ7_API int32_t zq7_voice_frame_samples(void) ZQ7_NOEXCEPT;

/// The sample rate of speech: 16000 Hz.
ZQ7_API int32_t zq7_voice_sample_rate(void) ZQ7_NOEXCEPT;

/// Takes one microphone frame and answers how many bytes to send: 0, or the 160 that it wrote to `out`, with
/// their number in `counter` unless that is null. A positive count other than one frame ends the talk.
ZQ7_API int32_t zq7_voice_capture(const int16_t* samples, int32_t count, uint8_t* out, int32_t capacity,
                                  uint32_t* counter) ZQ7_NOEXCEPT;

/// Takes another player's frame, to be played at `gain` (0 to 255). Answers 1, or 0 when it came too late.
ZQ7_API int32_t zq7_voice_incoming(uint32_t speaker, uint32_t counter, int32_t gain, const uint8_t* bytes,
                                   int32_t count) ZQ7_NOEXCEPT;

/// Writes the next frame to play, for which `out` must have room, and answers its number of samples.
ZQ7_API int32_t zq7_voice_mix(int16_t* out, int32_t capacity) ZQ7_NOEXCEPT;

/// Mutes or unmutes the microphone. Answers 1 when it is now muted, else 0.
ZQ7_API int32_t zq7_voice_toggle_mute(void) ZQ7_NOEXCEPT;

/// Mutes the microphone when `muted` is non-zero, else unmutes it.
ZQ7_API int32_t zq7_voice_set_muted(int32_t muted) ZQ7_NOEXCEPT;

/// 1 while the microphone is muted, else 0.
ZQ7_API int32_t zq7_voice_muted(void) ZQ7_NOEXCEPT;

/// 1 while frames are being sent, else 0.
ZQ7_API int32_t zq7_voice_talking(void) ZQ7_NOEXCEPT;

/// Drops what is queued of a speaker, and their gain.
ZQ7_API int32_t zq7_voice_forget(uint32_t speaker) ZQ7_NOEXCEPT;

/// Sends while the talk key is held when `on` is non-zero, else whenever the microphone is loud.
ZQ7_API int32_t zq7_voice_push_to_talk(int32_t on) ZQ7_NOEXCEPT;

/// Reports the talk key: non-zero while it is down.
ZQ7_API int32_t zq7_voice_hold(int32_t held) ZQ7_NOEXCEPT;

#ifdef __cplusplus
}
#endif
