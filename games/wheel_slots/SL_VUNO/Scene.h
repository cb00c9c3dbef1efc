/*
 * Declares the one call that builds the game under a root.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_VUNO {

void BuildScene(Engine::Node& root);

}
