#pragma once

#include "engine/base/Math.h"

namespace Engine {
class Graphic;
class Node;
} // namespace Engine

/// What the player can see and touch, by the same rules as the drawing.
namespace Engine::Visibility {

/// The top-most `raycastTarget` at a world point, respecting canvases, groups, clips and masks; or null.
Graphic* HitTest(Vec2 world);

/// The product of the groups at and above the node; 0 when it is inactive or under a disabled canvas.
float EffectiveAlpha(const Node& node);
/// False inside a group that is not interactable.
bool IsInteractable(const Node& node);
/// The node's world box, cut by the screen and by the clips and masks above it. Empty when nothing is left.
Rect VisibleBounds(const Node& node);
/// Whether part of the node that its clips and masks leave would lie outside the window: cut off by its edge. A node
/// that spans the window from edge to edge, across or up and down, is not.
bool ReachesPastWindow(const Node& node);
/// Whether the node is active, not faded out by its groups, and not wholly clipped. A node without a size counts as
/// the point where it is.
bool IsVisible(const Node& node);

} // namespace Engine::Visibility
