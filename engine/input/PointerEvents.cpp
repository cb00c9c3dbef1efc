/*
 * Makes a node claim a press or a drag only while one of the matching events has a listener, so
 * what has none bubbles on upward.
 */
#include "engine/input/PointerEvents.h"

#include "engine/render/Graphic.h"
#include "engine/scene/Node.h"

namespace Engine {

void PointerEvents::Awake() {
    if (Graphic* graphic = GetNode().Get<Graphic>()) graphic->raycastTarget = true;
}

bool PointerEvents::TakesPress() const {
    return onDown.HasListeners() || onUp.HasListeners() || onClick.HasListeners();
}

bool PointerEvents::TakesDrag(const PointerEvent&) const {
    return onBeginDrag.HasListeners() || onDrag.HasListeners() || onEndDrag.HasListeners();
}

} // namespace Engine
