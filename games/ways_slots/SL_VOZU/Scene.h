/*
 * Exposes the call that builds the game's whole scene under a given root node.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_VOZU {

void BuildScene(Engine::Node& root);

}
