#pragma once

#include "kit/Kit.h"

namespace Kit {

/// The node and everything under it at that opacity, through the node's group (added where it has none).
inline void SetGroupAlpha(Node& node, float alpha) { node.GetOrAdd<CanvasGroup>().alpha = alpha; }

} // namespace Kit
