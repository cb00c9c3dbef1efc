/*
 * Declares the function that fills the root with the game's scene.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::OT_NUVEX {

void BuildScene(Engine::Node& root);

}
