/*
 * Declares the one call that builds the game under a given root node.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::OT_DRUMY {

void BuildScene(Engine::Node& root);

}
