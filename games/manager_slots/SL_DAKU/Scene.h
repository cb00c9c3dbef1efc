/*
 * Declares the single entry point that builds this game's scene under a given node.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_DAKU {

void BuildScene(Node& root);

} // namespace Platform::Games::SL_DAKU
