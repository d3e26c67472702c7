/*
 * Makes an OpenGL ES 3 context that draws without a window, through EGL. `headless_context` opens
 * a display, picks a configuration, creates the context and makes it current once, so a driver
 * that cannot work without a surface is found out at the start. A step that fails ends it with a
 * message that carries EGL's error code.
 */
#include "platform/graphics_context.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/format.h>

namespace platform {
namespace {

// Owns the context but merely borrows the display.
class HeadlessContext final : public GraphicsContext {
public:
    HeadlessContext(EGLDisplay display, EGLContext context) : display_(display), context_(context) {}
    HeadlessContext(const HeadlessContext&) = delete;
    HeadlessContext& operator=(const HeadlessContext&) = delete;

    ~HeadlessContext() override {
        // EGL puts off destroying a context while it is current, so it is released from this
        // thread first.
        if (eglGetCurrentContext() == context_) {
            eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        }
        eglDestroyContext(display_, context_);
    }

    bool make_current() override {
        // Asking which context is current spares a switch when it is already this one.
        return eglGetCurrentContext() == context_ ||
               eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_) == EGL_TRUE;
    }

private:
    EGLDisplay display_;
    EGLContext context_;
};

// The display is shared by the whole process and is never terminated: that would end every context on it.
EGLDisplay open_display() {
    // Mesa's surfaceless platform needs no display server, so it is tried first; the default
    // display is the fallback for other drivers. Initializing a display that is already
    // initialized does no harm, so repeated calls are fine.
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
    display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    return display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr) ? display : EGL_NO_DISPLAY;
}

// `eglGetError` reports on the latest EGL call of this thread, so call this straight after the one
// that failed, with no other EGL call between.
std::unexpected<std::string> failure(std::string_view what) {
    return base::fail(fmt::format("{} (EGL error {:#x})", what, eglGetError()));
}

}  // namespace

base::Result<std::shared_ptr<GraphicsContext>> headless_context() {
    EGLDisplay display = open_display();
    if (display == EGL_NO_DISPLAY) return failure("no graphics driver answers");

    constexpr EGLint kWanted[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                                  EGL_NONE};
    EGLConfig config = nullptr;
    EGLint found = 0;
    // `eglChooseConfig` also succeeds when nothing matches, so the count is checked too. The API
    // bound here decides which kind of context `eglCreateContext` makes.
    if (!eglBindAPI(EGL_OPENGL_ES_API) || !eglChooseConfig(display, kWanted, &config, 1, &found) ||
        found == 0) {
        return failure("the graphics driver has no OpenGL ES 3");
    }

    constexpr EGLint kVersion[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    EGLContext handle = eglCreateContext(display, config, EGL_NO_CONTEXT, kVersion);
    if (handle == EGL_NO_CONTEXT) return failure("the graphics driver refused a context");

    // From here the object owns the handle, so the failure below destroys it as well.
    auto context = std::make_shared<HeadlessContext>(display, handle);
    if (!context->make_current()) return failure("the graphics driver cannot draw without a window");
    return context;
}

}  // namespace platform
