/*
 * Declares the function that builds this game's scene onto a root node supplied by the caller.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_QUZA {

void BuildScene(Engine::Node& root);

}
