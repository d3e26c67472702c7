#pragma once

#include "render/scene/scene.h"

namespace client {

/// What is shown when there is no place: a rising ring of coloured blocks on a green slab.
render::scene::Scene demo_scene();

}  // namespace client
