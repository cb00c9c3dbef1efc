/*
 * Declares the function that builds this game's scene under a given root.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_QAZU {

void BuildScene(Engine::Node& root);

}
