/*
 * Declares BuildScene, which takes the scene's root node by mutable reference.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_LOFA {

void BuildScene(Engine::Node& root);

}
