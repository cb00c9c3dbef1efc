/*
 * Declares BuildScene, which fills the given root node with the game.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_FOXI {

void BuildScene(Engine::Node& root);

}
