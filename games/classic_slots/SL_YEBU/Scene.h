/*
 * Declares the function that builds the game under a given node.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_YEBU {

void BuildScene(Engine::Node& root);

}
