/*
 * Entry point that builds the game's scene.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_QULA {

/* Adds NovaSlot to root only after filling its parts. */
void BuildScene(Engine::Node& root);

}
