/*
 * Defines the ready-made anchors with three helpers: one pins a node to a point of its parent, and
 * two stretch it from 0 to 1 along one axis. The y axis points up, so the top is 1.
 */
#include "engine/scene/Anchor.h"

namespace Engine {
namespace {

// Being constexpr, these helpers let the constants below be set before dynamic initialisation, so
// static objects elsewhere can use them.
constexpr Anchor Point(float x, float y) { return {{x, y}, {x, y}, {x, y}}; }
// Only x stretches. `Horizontal(1)` gives min (0, 1), max (1, 1) and pivot (0.5, 1), which hangs
// the node from the parent's top edge.
constexpr Anchor Horizontal(float y) { return {{0, y}, {1, y}, {0.5f, y}}; }
constexpr Anchor Vertical(float x) { return {{x, 0}, {x, 1}, {x, 0.5f}}; }

} // namespace

const Anchor Anchor::Center = Point(0.5f, 0.5f);
const Anchor Anchor::Top = Point(0.5f, 1);
const Anchor Anchor::Bottom = Point(0.5f, 0);
const Anchor Anchor::Left = Point(0, 0.5f);
const Anchor Anchor::Right = Point(1, 0.5f);
const Anchor Anchor::TopLeft = Point(0, 1);
const Anchor Anchor::TopRight = Point(1, 1);
const Anchor Anchor::BottomLeft = Point(0, 0);
const Anchor Anchor::BottomRight = Point(1, 0);
const Anchor Anchor::TopEdge = Horizontal(1);
const Anchor Anchor::BottomEdge = Horizontal(0);
const Anchor Anchor::Across = Horizontal(0.5f);
const Anchor Anchor::LeftEdge = Vertical(0);
const Anchor Anchor::RightEdge = Vertical(1);
const Anchor Anchor::Upright = Vertical(0.5f);
const Anchor Anchor::Fill = {{0, 0}, {1, 1}, {0.5f, 0.5f}};

} // namespace Engine
