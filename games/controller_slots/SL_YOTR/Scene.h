/*
 * Declares the one call that builds the game's whole scene under a given node.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_YOTR {

void BuildScene(Engine::Node& root);

}
