/*
 * Declares the entry point that builds this game's scene under a node.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_ZUQI {

void BuildScene(Engine::Node& root);

}
