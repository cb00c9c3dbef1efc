/*
 * Declares the entry point that builds the game under a given root.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_TRAX {

void BuildScene(Engine::Node& root);

}
