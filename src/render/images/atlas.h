#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "render/content/resolver.h"
#include "render/gui/rect.h"
#include "render/images/picture.h"
#include "render/images/shelf_packer.h"

namespace render::images {

/// All the GUI's images in one picture, so that one draw call shows them. When it is full it keeps only those
/// in use, and shrinks the largest until they fit.
class Atlas {
public:
    /// The side of the picture.
    static constexpr std::uint32_t kSide = 2048;

    /// Where an image lies.
    struct Place {
        Region region;
        /// The image's own size, in which sub-rectangles are given. The region may be smaller.
        std::uint32_t width = 0;
        std::uint32_t height = 0;
    };

    Atlas();
    Atlas(Atlas&&) = default;
    Atlas& operator=(Atlas&&) = default;

    /// None when the atlas does not hold the image.
    std::optional<Place> get(std::string_view reference) const;

    /// Loads each image that a rectangle names and the atlas lacks, and answers how many it added. One that
    /// cannot be had is not asked for again, unless it is a download and the folder of downloads has changed.
    std::size_t take_from(const content::Resolver& resolver, std::span<const gui::Rect> rects);

    /// `kSide` rows of `kSide` pixels, with premultiplied alpha.
    base::ByteView pixels() const { return pixels_; }

    /// The regions in the order in which they were filled. It only grows while the `edition` stays.
    std::span<const Region> filled() const { return filled_; }

    /// Changes when images move or leave. No two atlases share one.
    std::uint64_t edition() const { return edition_; }

private:
    enum class Miss : std::uint8_t { Unreadable, NotDownloaded };

    void clear();
    void notice_downloads(const content::Resolver& resolver);
    std::optional<Picture> load(const content::Resolver& resolver, std::string_view reference);
    void paste(const Picture& picture, std::uint32_t factor, Region region);
    void repack(const content::Resolver& resolver, std::span<const gui::Rect> rects);

    base::Bytes pixels_;
    base::TextMap<Place> places_;
    base::TextMap<Miss> misses_;
    std::vector<Region> filled_;
    ShelfPacker packer_{kSide};
    std::uint64_t edition_ = 0;
    bool awaits_downloads_ = false;
    /// When the folder of downloads last changed, once that is long enough ago to be relied on.
    std::optional<std::filesystem::file_time_type> downloads_seen_;
};

}  // namespace render::images
