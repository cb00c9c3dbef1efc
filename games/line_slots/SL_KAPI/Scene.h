/*
 * Declares the entry point that builds the game under a given root node.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_KAPI {

void BuildScene(Engine::Node& root);

}
