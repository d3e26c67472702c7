#pragma once

#include <array>
#include <functional>
#include <string>

#include "base/files.h"
#include "render/content/resolver.h"
#include "render/images/png.h"
#include "support/folders.h"

namespace support {

/// A folder of downloads that a test fills with pictures.
struct GuiImages {
    using Pixel = std::array<std::uint8_t, 4>;

    /// Stores the picture whose pixels `paint` gives as that asset, and answers its reference.
    std::string add(std::uint64_t asset, std::uint32_t width, std::uint32_t height,
                    const std::function<Pixel(int x, int y)>& paint) const {
        base::Bytes rgba;
        for (std::uint32_t at = 0; at < width * height; ++at) {
            base::append(rgba, paint(static_cast<int>(at % width), static_cast<int>(at / width)));
        }
        const auto file = render::encode_png(rgba, width, height).value();
        base::write_file(folder / resolver.cached_name(asset), file).value();
        return std::to_string(asset);
    }

    TempFolder folder;
    render::content::Resolver resolver = render::content::Resolver().with_cache(folder.path());
};

}  // namespace support
