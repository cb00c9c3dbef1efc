/*
 * Declares BuildScene, the one entry point, which takes the root node.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_ZOKE {

void BuildScene(Engine::Node& root);

}
