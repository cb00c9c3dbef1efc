/*
 * Declares the game's scene builder, which fills the root node it is given.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_DUWA {

void BuildScene(Engine::Node& root);

}
