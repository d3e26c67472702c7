#pragma once

#include <vector>

#include "render/gui/rect.h"

namespace client::coregui {

/// Puts a rectangle of the client's own making on top of the frame's list.
inline void add_overlay(std::vector<render::gui::Rect>& rects, render::gui::Rect rect) {
    rect.order = static_cast<std::uint32_t>(rects.size());
    rect.layer = 10;
    rects.push_back(std::move(rect));
}

}  // namespace client::coregui
