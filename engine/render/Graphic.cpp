/*
 * The fallback hit test is the node's rectangle; `Image` narrows it at rounded corners.
 */
#include "engine/render/Graphic.h"

#include "engine/scene/Node.h"

namespace Engine {

bool Graphic::Contains(Vec2 local) const { return GetNode().LocalRect().Contains(local); }

} // namespace Engine
