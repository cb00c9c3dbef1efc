/*
 * Declares the function that builds the game's whole scene under a given root.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_FUVI {

void BuildScene(Engine::Node& root);

}
