/*
 * Declares the function that builds the game's scene under a given root.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_KOJY {

void BuildScene(Engine::Node& root);

}
