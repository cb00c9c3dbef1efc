/*
 * Declares BuildScene, which takes the node to build under.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_VUXO {

void BuildScene(Engine::Node& root);

}
