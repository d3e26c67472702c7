/*
 * Runs a frame from start to finish on one graphics context. `begin` makes the context current and
 * zeroes the counts, `paint` sends the world, the effects and the GUI in turn to one framebuffer,
 * and `end` turns what the shaders or the driver complained of into an error. `encode` aims this
 * at the window, while `draw` aims it at an off-screen surface and reads the pixels back, and
 * `draw_png` compresses that result. The loaders reach the shared textures through
 * `Device::scenery`, which makes the context current before anything is uploaded.
 */
#include "render/renderer.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "render/gpu/effects_pass.h"
#include "render/gpu/gui_pass.h"
#include "render/gpu/world_pass.h"
#include "render/images/png.h"

namespace render {
namespace {

// OpenGL reserves the name 0 for the framebuffer of the window system. `paint` also compares with
// it to choose the number of samples.
constexpr GLuint kWindowFramebuffer = 0;

std::optional<std::size_t> if_any(std::size_t count) {
    return count > 0 ? std::optional(count) : std::nullopt;
}

// OpenGL counts rows from the bottom.
base::Bytes read_pixels(GLuint framebuffer, gpu::Extent extent) {
    // Four bytes to a pixel, so each row is a multiple of four and OpenGL's default pack alignment
    // adds no padding. The type is signed because it moves iterators both ways.
    const std::ptrdiff_t row = extent.width * 4;
    base::Bytes pixels(static_cast<std::size_t>(row * extent.height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, extent.width, extent.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Rows are swapped from the outside inwards. With five rows, 0 trades with 4 and 1 with 3, and
    // row 2 stays; a single row never enters the loop.
    for (auto top = pixels.begin(), bottom = pixels.end() - row; top < bottom; top += row, bottom -= row) {
        std::swap_ranges(top, top + row, bottom);
    }
    return pixels;
}

}  // namespace

// Members are made in the order of declaration and destroyed in reverse, so `kit` has to stand
// before the passes that are built from it. The context must be current before one of these is
// made, since `name` already asks the driver.
struct Renderer::Device {
    /// Declared first, so that it outlives every object that was made in it.
    std::shared_ptr<platform::GraphicsContext> context;
    gpu::GuiPass gui;
    std::string name{gpu::driver_text(GL_RENDERER)};
    gpu::Kit kit;
    gpu::WorldPass world{kit};
    gpu::EffectsPass effects{kit};
    gpu::Surface resolved;
    gpu::Surface picture;

    // Limits each side by itself, so the proportions can change: where the longest side is 4096, a
    // request for 0 by 5000 becomes 1 by 4096.
    gpu::Extent fit(std::uint32_t width, std::uint32_t height) const {
        const auto longest = static_cast<std::uint32_t>(kit.budget.longest_side);
        return {static_cast<int>(std::clamp(width, 1u, longest)),
                static_cast<int>(std::clamp(height, 1u, longest))};
    }

    gpu::Scenery& scenery() {
        context->make_current();
        return kit.scenery;
    }

    // Has to come before `paint`. Zeroing the counts here is what makes `stats` speak of the
    // latest frame and not of a running total.
    base::Result<void, RenderError> begin() {
        if (!context->make_current()) return base::fail(RenderError{"the graphics context is lost"});
        kit.stats = {};
        return {};
    }

    base::Result<void, RenderError> end() {
        // A shader's complaint goes ahead of the driver's error number. Taking it also empties the
        // slot, so the same complaint is not handed out twice.
        if (auto complaint = kit.programs.take_complaint())
            return base::fail(RenderError{*std::move(complaint)});
        // `glGetError` clears the flag that it returns. The number is shown in hexadecimal, as the
        // OpenGL headers write it: GL_INVALID_OPERATION reads 0x502.
        if (const GLenum error = glGetError()) {
            return base::fail(RenderError{fmt::format("the graphics driver reports error {:#x}", error)});
        }
        return {};
    }
};

// The context is made current first, because the version query and the making of the GUI pass both
// depend on it.
base::Result<Renderer, RenderError> Renderer::from_parts(std::shared_ptr<platform::GraphicsContext> context) {
    if (!context->make_current() || gpu::limit(GL_MAJOR_VERSION) < 3) {
        return base::fail(RenderError{"the graphics context has no OpenGL ES 3"});
    }
    auto gui = gpu::GuiPass::make();
    if (!gui) return base::fail(RenderError{std::move(gui).error()});
    // Only these two members are given; the rest use their default initialisers, which run here
    // while the context is current. On the heap the device keeps its address when the `Renderer`
    // is moved, so references into `kit` stay valid.
    return Renderer(
        std::unique_ptr<Device>(new Device{.context = std::move(context), .gui = *std::move(gui)}));
}

base::Result<Renderer, RenderError> Renderer::headless() {
    auto context = platform::headless_context();
    if (!context) return base::fail(RenderError{"could not open a device: " + context.error()});
    return from_parts(*std::move(context));
}

Renderer::Renderer(std::unique_ptr<Device> device) : device_(std::move(device)) {}

Renderer::Renderer(Renderer&&) noexcept = default;

// A moved-from renderer has no device. Otherwise the context must be current, because `device_` is
// destroyed right after this body and its OpenGL objects are deleted in whichever context is
// current.
Renderer::~Renderer() {
    if (device_) device_->context->make_current();
}

const std::string& Renderer::adapter_name() const {
    return device_->name;
}

const FrameStats& Renderer::stats() const {
    return device_->kit.stats;
}

// Uses the same size limits and sample count as `paint` does for the window. If the context cannot
// be made current it does nothing and reports nothing.
void Renderer::depth_view(std::uint32_t width, std::uint32_t height) {
    if (device_->context->make_current())
        device_->world.reserve(device_->fit(width, height), device_->kit.budget.window_samples);
}

// Expects that `begin` has succeeded and, for a framebuffer other than the window's, that it
// already has storage of the fitted size.
base::Result<void, RenderError> Renderer::paint(const scene::Frame& frame, const scene::Camera& camera,
                                                const Target& target, std::uint32_t framebuffer) {
    const gpu::Extent extent = device_->fit(target.width, target.height);
    const gpu::Budget& budget = device_->kit.budget;
    // On a software driver the window gets 0 samples while an off-screen picture still gets up to
    // 4, so stills stay smooth where live frames favour speed.
    const GLsizei samples = framebuffer == kWindowFramebuffer ? budget.window_samples : budget.samples;
    // The order matters: the world ends up in `resolved`, the effects read that and write to the
    // target, and the GUI goes on top, untouched by the effects. The GUI pass is not told of a
    // framebuffer, so it relies on the target still being bound.
    device_->world.draw(frame, camera, extent, samples, device_->resolved);
    device_->effects.draw(frame.scene.effects, device_->resolved, extent, framebuffer);
    const gui::Canvas canvas{static_cast<std::uint32_t>(extent.width),
                             static_cast<std::uint32_t>(extent.height), target.gui_scale};
    device_->kit.stats.draw_calls +=
        device_->gui.draw(frame.scene.gui, font, atlas ? &*atlas : nullptr, canvas).draw_calls;
    return device_->end();
}

base::Result<void, RenderError> Renderer::encode(const scene::Frame& frame, const scene::Camera& camera,
                                                 const Target& target) {
    TRY(device_->begin());
    return paint(frame, camera, target, kWindowFramebuffer);
}

base::Result<images::Picture, RenderError> Renderer::draw(const scene::Frame& frame,
                                                          const scene::Camera& camera, std::uint32_t width,
                                                          std::uint32_t height, float gui_scale) {
    TRY(device_->begin());
    // Two limits apply, the fixed one for pictures and then the device's own. The target is built
    // from the result, so the same fit inside `paint` changes nothing, and the returned picture
    // may be smaller than was asked for.
    const gpu::Extent extent =
        device_->fit(std::min(width, kMaxPictureSide), std::min(height, kMaxPictureSide));
    const Target target{static_cast<std::uint32_t>(extent.width), static_cast<std::uint32_t>(extent.height),
                        gui_scale};
    // Gives the surface its storage at this size, without which `paint` would have nothing to draw
    // into.
    device_->picture.draw_into(extent);
    TRY(paint(frame, camera, target, device_->picture.framebuffer()));
    return images::Picture{read_pixels(device_->picture.framebuffer(), extent), target.width, target.height};
}

base::Result<base::Bytes, RenderError> Renderer::draw_png(const scene::Frame& frame,
                                                          const scene::Camera& camera, std::uint32_t width,
                                                          std::uint32_t height, float gui_scale) {
    const images::Picture picture = TRY(draw(frame, camera, width, height, gui_scale));
    auto file = encode_png(picture.rgba, picture.width, picture.height);
    if (!file) return base::fail(RenderError{std::move(file).error()});
    return *std::move(file);
}

void Renderer::rebuild_gui() {
    device_->gui.rebuild();
}

void Renderer::load_sky(const sky::Faces& faces) {
    device_->scenery().load_sky(faces);
}

void Renderer::load_celestial(base::ByteView sun, base::ByteView moon) {
    device_->scenery().load_bodies(sun, moon);
}

bool Renderer::has_celestial() const {
    return device_->kit.scenery.has_bodies();
}

std::optional<std::size_t> Renderer::load_materials(const std::filesystem::path& platform_folder) {
    return if_any(device_->scenery().load_patterns(platform_folder / "textures/materials"));
}

std::optional<std::size_t> Renderer::load_water(const std::filesystem::path& platform_folder) {
    return if_any(device_->scenery().load_ripples(platform_folder / "textures/water"));
}

std::optional<std::array<std::uint32_t, 2>> Renderer::load_studs_from(const std::filesystem::path& folder) {
    // The picture of the studs lies beside the sky folder, not in it: a sky found at
    // `a/textures/sky` leads to `a/textures/studs.png`.
    const std::filesystem::path sky = TRY_OR(std::nullopt, sky::find_platform_sky(folder));
    return device_->scenery().load_studs(sky.parent_path() / "studs.png");
}

std::size_t Renderer::load_particles_from(const std::filesystem::path& content) {
    return device_->scenery().load_sheets(content / "textures/particles");
}

}  // namespace render
