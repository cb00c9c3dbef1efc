/*
 * Both fitters write the size of their own node, one from the length its content prefers, the
 * other from a ratio.
 */
#include "engine/ui/Fitters.h"

namespace Engine {

void ContentSizeFitter::Gather(bool forget) {
    sources.Gather(GetNode());
    if (forget) fitted = {-1, -1};
}

void ContentSizeFitter::Measure(Axis axis) {
    if (!(axis == Horizontal ? fitsWidth : fitsHeight)) return;
    const float preferred = sources.Ask(axis).preferred;
    // Writes only on a change; the -1 set by `Gather` makes the next measured length count as one.
    if (std::exchange(fitted[axis], preferred) != preferred) SetLength(GetNode(), axis, preferred);
}

void AspectFitter::Arrange(Axis) {
    Node& node = GetNode();
    if (!(ratio > 0) || !node.Parent()) return;
    const Vec2 room = node.Parent()->Size();
    float width = node.Size().x;
    // In a room of 400 by 300 with ratio 2, fitting gives 400 by 200 and covering 600 by 300.
    if (mode == Mode::FitInParent) width = std::min(room.x, room.y * ratio);
    if (mode == Mode::CoverParent) width = std::max(room.x, room.y * ratio);
    if (mode == Mode::HeightControlsWidth) width = node.Size().y * ratio;
    SetLength(node, Horizontal, width);
    SetLength(node, Vertical, width / ratio);
}

} // namespace Engine
