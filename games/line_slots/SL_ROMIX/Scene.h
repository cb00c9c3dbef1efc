/*
 * Declares the single entry point that assembles this game.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_ROMIX {

/* Builds the cabinet under `root` first, since the reels, board and slot need it. */
void BuildScene(Engine::Node& root);

}
