/*
 * Positive padding shrinks the area from both sides: a width of 100 with padding 10 keeps 80.
 */
#include "engine/render/Mask.h"

#include "engine/scene/Node.h"

namespace Engine {

Rect RectMask::Area() const {
    const Rect rect = GetNode().LocalRect();
    return {rect.min + padding, rect.max - padding};
}

} // namespace Engine
