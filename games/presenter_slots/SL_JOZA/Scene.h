/*
 * Declares the function that builds the game's scene under a root node.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_JOZA {

void BuildScene(Engine::Node& root);

}
