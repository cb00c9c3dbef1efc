/*
 * Declares the call that builds the game under a root node.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_QEJU {

void BuildScene(Engine::Node& root);

}
