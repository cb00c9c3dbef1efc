/*
 * Declares the function that builds this game's scene under a root.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_VUKO {

void BuildScene(Engine::Node& root);

}
