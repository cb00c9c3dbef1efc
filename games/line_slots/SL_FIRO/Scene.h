/*
 * Declares the one call that builds this game's scene under a root node.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_FIRO {

void BuildScene(Engine::Node& root);

}
