/*
 * Joins the surface's logical size with the iOS content scale, where the reported density serves
 * as the screen's scale.
 */
#include "mobile/startup.h"

#include "mobile/apple.h"
#include "mobile/surface.h"

namespace mobile {

Size Startup::drawable(bool retina_allowed) const {
    const Size logical = surface::Surface(width, height, device, density).logical();
    if (platform != PlatformKind::Ios) return logical;
    return apple::drawable(logical, os_version, retina_allowed, density);
}

}  // namespace mobile
