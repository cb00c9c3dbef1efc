#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_JOXU {

/// The opacity of a whole subtree, which its fades start from.
inline void SetAlpha(Engine::Node& node, float alpha) { node.GetOrAdd<Engine::CanvasGroup>().alpha = alpha; }

} // namespace Platform::Games::SL_JOXU
