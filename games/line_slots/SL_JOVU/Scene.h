/*
 * Declares the function that takes the root node for SL_JOVU's scene.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_JOVU {

void BuildScene(Engine::Node& root);

}
