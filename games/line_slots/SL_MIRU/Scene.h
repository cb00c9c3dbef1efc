/*
 * Declares the function that builds this game's scene from a root node.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_MIRU {

void BuildScene(Engine::Node& root);

}
