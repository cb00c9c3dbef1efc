/*
 * Declares a single scene-building function that takes the engine node to work on.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_KOMZ {

void BuildScene(Engine::Node& root);

}
