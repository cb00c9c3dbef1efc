/*
 * Declares the entry point that fills a root node with the game.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_QERN {

void BuildScene(Engine::Node& root);

}
