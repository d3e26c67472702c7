#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "base/bytes.h"
#include "base/result.h"
#include "platform/graphics_context.h"
#include "render/frame_stats.h"
#include "render/images/atlas.h"
#include "render/scene/camera.h"
#include "render/scene/scene.h"
#include "render/scene/sky.h"
#include "render/text/font.h"

namespace render {

/// Why a renderer could not be made, or could not draw.
struct RenderError {
    std::string text;
};

/// The window's side of a frame.
struct Target {
    /// In pixels.
    std::uint32_t width = 1;
    std::uint32_t height = 1;
    /// Pixels to a GUI unit.
    float gui_scale = 1;
};

/// Draws scenes, and keeps on the graphics device whatever the next frame may use again. It belongs to the
/// thread of its context.
class Renderer {
public:
    /// The longest side of a picture that `draw` makes.
    static constexpr std::uint32_t kMaxPictureSide = 4096;

    /// A renderer on a window's context, whose framebuffer needs neither depth nor multisampling.
    static base::Result<Renderer, RenderError> from_parts(std::shared_ptr<platform::GraphicsContext> context);

    /// A renderer that needs no display.
    static base::Result<Renderer, RenderError> headless();

    Renderer(Renderer&&) noexcept;
    ~Renderer();

    /// The graphics device's name for itself.
    const std::string& adapter_name() const;

    /// Makes the colour and depth buffers for frames of that size now, so that the first frame need not.
    void depth_view(std::uint32_t width, std::uint32_t height);

    /// Draws the world and the GUI into the context's own framebuffer. The caller presents it.
    base::Result<void, RenderError> encode(const scene::Frame& frame, const scene::Camera& camera,
                                           const Target& target);

    /// Draws the world and the GUI into a picture. Each side is held between 1 and `kMaxPictureSide`.
    base::Result<images::Picture, RenderError> draw(const scene::Frame& frame, const scene::Camera& camera,
                                                    std::uint32_t width, std::uint32_t height,
                                                    float gui_scale = 1);

    /// `draw`, as a PNG file.
    base::Result<base::Bytes, RenderError> draw_png(const scene::Frame& frame, const scene::Camera& camera,
                                                    std::uint32_t width, std::uint32_t height,
                                                    float gui_scale = 1);

    /// What the latest frame or picture took.
    const FrameStats& stats() const;

    /// Replaces the sky.
    void load_sky(const sky::Faces& faces);

    /// Takes the picture files of the sun and the moon, if both decode.
    void load_celestial(base::ByteView sun, base::ByteView moon);

    /// Whether there are a sun and a moon to draw.
    bool has_celestial() const;

    /// Loads the patterns in "textures/materials" of the platform's folder and answers how many it found.
    std::optional<std::size_t> load_materials(const std::filesystem::path& platform_folder);

    /// Loads the frames in "textures/water" of the platform's folder and answers how many it found.
    std::optional<std::size_t> load_water(const std::filesystem::path& platform_folder);

    /// Loads the studs of the install that an executable's folder belongs to; answers their width and height.
    std::optional<std::array<std::uint32_t, 2>> load_studs_from(const std::filesystem::path& folder);

    /// Loads the sheets in "textures/particles" of the content folder and answers how many it found.
    std::size_t load_particles_from(const std::filesystem::path& content);

    /// Makes the next frame build the GUI's quads anew.
    void rebuild_gui();

    /// The pictures of the GUI's images; without it they do not show.
    std::optional<images::Atlas> atlas;
    /// The GUI's font; without it no text shows.
    std::shared_ptr<const text::Font> font;
    /// The level that the player's settings hold. It changes nothing.
    int quality = 0;

private:
    struct Device;

    explicit Renderer(std::unique_ptr<Device> device);

    base::Result<void, RenderError> paint(const scene::Frame& frame, const scene::Camera& camera,
                                          const Target& target, std::uint32_t framebuffer);

    std::unique_ptr<Device> device_;
};

}  // namespace render
