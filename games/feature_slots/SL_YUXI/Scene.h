/*
 * Declares the function that builds the game's scene under a given root node.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_YUXI {

void BuildScene(Engine::Node& root);

}
