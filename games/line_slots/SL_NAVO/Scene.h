/*
 * Declares the function that builds this game's scene on a root node.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_NAVO {

void BuildScene(Engine::Node& root);

}
