/*
 * Declares the builder of the whole game under a root node.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_ZUNO {

void BuildScene(Engine::Node& root);

}
