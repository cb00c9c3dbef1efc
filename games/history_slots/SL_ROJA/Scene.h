/*
 * Declares the call that builds the game's scene under a node.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_ROJA {

void BuildScene(Engine::Node& root);

}
