/*
 * Keeps a node as large as the window in design units and scales it back to window pixels.
 * Setters, enabling and window resizes all lead to `Apply`, which also refreshes the scalers
 * below, since their scales are relative to this one.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/scene/Application.h"

namespace Engine {

void CanvasScaler::Awake() { Screen::OnResized().Add(this, &CanvasScaler::Apply); }

void CanvasScaler::SetReferenceResolution(Vec2 size) {
    reference = size;
    Apply();
}

void CanvasScaler::SetMode(Mode newMode) {
    mode = newMode;
    Apply();
}

void CanvasScaler::SetMatch(float newMatch) {
    match = Clamp01(newMatch);
    SetMode(Mode::MatchWidthOrHeight);
}

float CanvasScaler::ScaleFactor() const {
    // The floor of 1 keeps zero sizes out of the division and the logarithm. A 1920x540 window
    // with a 1920x1080 reference gives 1 and 0.5: expanding takes 0.5, shrinking 1, an even match
    // about 0.71.
    const Vec2 scales = glm::max(Screen::Size(), Vec2(1)) / glm::max(reference, Vec2(1));
    if (mode == Mode::Expand) return std::min(scales.x, scales.y);
    if (mode == Mode::Shrink) return std::max(scales.x, scales.y);
    return std::exp2(Lerp(std::log2(scales.x), std::log2(scales.y), match));
}

void CanvasScaler::Apply() {
    if (!IsEnabled()) return;
    Node& node = GetNode();
    const CanvasScaler* outer = node.Parent() ? node.Parent()->GetInParent<CanvasScaler>() : nullptr;
    const float scale = ScaleFactor();
    node.SetPlace({.size = Screen::Size() / scale});
    // Divides out the nearest scaler above: a factor of 1 under one of 0.5 needs a local scale of
    // 2.
    node.SetScale(outer && outer->IsEnabled() ? scale / outer->ScaleFactor() : scale);
    for (const auto& child : node.ChildrenView())
        for (const Ref<CanvasScaler>& inner : child->GetAllInChildren<CanvasScaler>()) inner->Apply();
}

} // namespace Engine
