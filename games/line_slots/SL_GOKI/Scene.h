/*
 * Declares the function that builds the game under `root`, adding TempleSlot once its parts exist.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_GOKI {

void BuildScene(Engine::Node& root);

}
