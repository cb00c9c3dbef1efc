/*
 * Declares the one function that builds this game's scene.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_ZEXA {

void BuildScene(Engine::Node& root);

}
