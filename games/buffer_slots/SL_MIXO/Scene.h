/*
 * Declares the function that builds the game under a root node.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_MIXO {

void BuildScene(Engine::Node& root);

}
