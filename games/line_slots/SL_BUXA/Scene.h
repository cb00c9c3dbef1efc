/*
 * Declares the one call that builds the game under `root`.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_BUXA {

void BuildScene(Engine::Node& root);

}
