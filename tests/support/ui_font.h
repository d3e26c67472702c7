#pragma once

#include <memory>

#include "render/text/bake.h"
#include "support/folders.h"

namespace support {

/// The UI font of the built content folder, baked on first use.
inline const std::shared_ptr<const render::text::Font>& ui_font() {
    static const auto font =
        std::make_shared<const render::text::Font>(render::text::bake_all(bin_folder() / "content").value());
    return font;
}

}  // namespace support
