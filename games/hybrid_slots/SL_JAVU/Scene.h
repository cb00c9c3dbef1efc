/*
 * Declares the one call that builds the game's scene under `root`.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_JAVU {

void BuildScene(Engine::Node& root);

}
