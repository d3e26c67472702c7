/*
 * Gives tests an OpenGL ES 3 context that draws into an EGL pbuffer, and copies its pixels out as
 * a picture. The constructor takes the display that the headless context has made current, and
 * puts a context and surface of its own on it. `make_current` has to succeed before a test draws
 * or calls `shown`, since GL calls act on the current context.
 */
#pragma once

#define EGL_NO_X11
#include <EGL/egl.h>
#include <GLES3/gl3.h>

#include "platform/graphics_context.h"
#include "render/images/picture.h"

namespace support {

/// Stands in for a window: a context with a framebuffer of its own.
class OffscreenWindow final : public platform::GraphicsContext {
public:
    OffscreenWindow(int width, int height) : width_(width), height_(height) {
        // EGL looks for window surfaces unless told otherwise, so the pbuffer bit has to be asked
        // for.
        const EGLint wanted[] = {EGL_RENDERABLE_TYPE,
                                 EGL_OPENGL_ES3_BIT,
                                 EGL_SURFACE_TYPE,
                                 EGL_PBUFFER_BIT,
                                 EGL_RED_SIZE,
                                 8,
                                 EGL_NONE};
        EGLConfig config = nullptr;
        EGLint found = 0;
        eglChooseConfig(display_, wanted, &config, 1, &found);
        const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, version);
        const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
        surface_ = eglCreatePbufferSurface(display_, config, size);
    }

    ~OffscreenWindow() override {
        // EGL puts off destroying a context or surface that is still current, so both are released
        // first.
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroySurface(display_, surface_);
        eglDestroyContext(display_, context_);
    }

    bool make_current() override { return eglMakeCurrent(display_, surface_, surface_, context_); }

    /// What the window would show.
    render::images::Picture shown() {
        render::images::Picture picture = render::images::blank_picture(width_, height_).value();
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        for (int row = 0; row < height_; ++row) {
            // GL counts rows from the bottom and the picture from the top: at a height of 300,
            // picture row 0 is GL row 299.
            glReadPixels(0, height_ - 1 - row, width_, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                         &picture.rgba[row * width_ * 4]);
        }
        return picture;
    }

private:
    int width_;
    int height_;
    // Declared before `display_`, because members are initialised in this order and
    // `eglGetCurrentDisplay` needs a current context.
    std::shared_ptr<platform::GraphicsContext> opener_ = platform::headless_context().value();
    EGLDisplay display_ = eglGetCurrentDisplay();
    EGLContext context_;
    EGLSurface surface_;
};

}  // namespace support
