/*
 * Both setters invalidate the draw order, even for an unchanged value; `SetSortingOrder` does so
 * through `SetOverrideSorting`.
 */
#include "engine/render/Canvas.h"

#include "engine/render/batch/DrawOrder.h"

namespace Engine {

void Canvas::SetSortingOrder(int order) {
    sortingOrder = order;
    SetOverrideSorting(true);
}

void Canvas::SetOverrideSorting(bool on) {
    overrideSorting = on;
    Render::DrawOrder::Invalidate();
}

} // namespace Engine
