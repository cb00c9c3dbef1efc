/*
 * Declares the one function that builds the game under a root.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_JEZU {

void BuildScene(Engine::Node& root);

}
