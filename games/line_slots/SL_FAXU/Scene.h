/*
 * Declares the scene's builder, which Module.cpp registers under the game's name.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_FAXU {

void BuildScene(Engine::Node& root);

}
