/*
 * Declares the entry point that builds the game's scene under a given root node.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_QOVI {

void BuildScene(Engine::Node& root);

}
