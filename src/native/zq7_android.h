/// The native methods of the Android host's classes in com.brasmoor.zq7. They forward to the functions of
/// zq7.h and report nothing back. `self` and the arguments named `unused` are ignored.
#pragma once

#include "zq7.h"

#ifdef __cplusplus
extern "C" {
#endif

/// The Java environment: a pointer to its table of functions, of which entries 169 and 170 are called.
typedef void (*const* Zq7JavaEnv)(void);

/// A reference to a Java object.
typedef void* Zq7JavaRef;

/// Starts the engine and its lifecycle.
ZQ7_API void Java_com_brasmoor_zq7_ActivityGlView_nativeStartGame(Zq7JavaEnv* env, Zq7JavaRef self,
                                                                  Zq7JavaRef device, int32_t width,
                                                                  int32_t height, float density) ZQ7_NOEXCEPT;

/// Finishes the lifecycle and stops the engine.
ZQ7_API void Java_com_brasmoor_zq7_ActivityGlView_nativeStopGame(Zq7JavaEnv* env,
                                                                 Zq7JavaRef self) ZQ7_NOEXCEPT;

/// Reports that graphics are back, at this size. `text` is read and discarded.
ZQ7_API void Java_com_brasmoor_zq7_ActivityGlView_nativeStartUpGraphics(Zq7JavaEnv* env, Zq7JavaRef self,
                                                                        Zq7JavaRef unused, Zq7JavaRef text,
                                                                        int32_t width, int32_t height,
                                                                        float density) ZQ7_NOEXCEPT;

/// Reports that graphics are gone.
ZQ7_API void Java_com_brasmoor_zq7_ActivityGlView_nativeShutDownGraphics(Zq7JavaEnv* env,
                                                                         Zq7JavaRef self) ZQ7_NOEXCEPT;

/// Reports that memory is short.
ZQ7_API void Java_com_brasmoor_zq7_ActivityGlView_nativeOnLowMemory(Zq7JavaEnv* env,
                                                                    Zq7JavaRef self) ZQ7_NOEXCEPT;

/// Reports the back button.
ZQ7_API void Java_com_brasmoor_zq7_ActivityGlView_nativeHandleBackPressed(Zq7JavaEnv* env,
                                                                          Zq7JavaRef self) ZQ7_NOEXCEPT;

/// Reports the focused field's text.
ZQ7_API void Java_com_brasmoor_zq7_ActivityGlView_nativePassText(Zq7JavaEnv* env, Zq7JavaRef self,
                                                                 Zq7JavaRef unused, Zq7JavaRef text,
                                                                 int32_t enter, int32_t cursor) ZQ7_NOEXCEPT;

/// Takes the keyboard away from its field.
ZQ7_API void Java_com_brasmoor_zq7_ActivityGlView_nativeReleaseFocus(Zq7JavaEnv* env,
                                                                     Zq7JavaRef self) ZQ7_NOEXCEPT;

/// The version of the C interface.
ZQ7_API int32_t Java_com_brasmoor_zq7_ActivityGlView_nativeVersion(Zq7JavaEnv* env,
                                                                   Zq7JavaRef self) ZQ7_NOEXCEPT;

/// Reports a finger. It carries no time, so no touch is too slow to be a tap.
ZQ7_API void Java_com_brasmoor_zq7_InputListener_nativePassInput(Zq7JavaEnv* env, Zq7JavaRef self, int32_t id,
                                                                 int32_t x, int32_t y,
                                                                 int32_t phase) ZQ7_NOEXCEPT;

/// Queues a tap that Android recognised.
ZQ7_API void Java_com_brasmoor_zq7_InputListener_nativePassTapGesture(Zq7JavaEnv* env, Zq7JavaRef self,
                                                                      int32_t x, int32_t y) ZQ7_NOEXCEPT;

/// Queues a step of a pinch. The states 0 to 2 become the phases 1 to 3, and any other phase 0.
ZQ7_API void Java_com_brasmoor_zq7_InputListener_nativePassPinchGesture(Zq7JavaEnv* env, Zq7JavaRef self,
                                                                        int32_t state, int32_t x1, int32_t y1,
                                                                        int32_t x2, int32_t y2, float first,
                                                                        float second) ZQ7_NOEXCEPT;

#ifdef __cplusplus
}
#endif
