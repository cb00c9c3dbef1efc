#pragma once

#include "engine/scene/Node.h"

namespace Engine {

/// One page of the `gallery` program, which shows what the engine can draw. Its canvas is 1920 by 1080 units.
struct GalleryPage {
    GalleryPage(std::string name, std::function<void(Node& canvas)> build);
};

} // namespace Engine
