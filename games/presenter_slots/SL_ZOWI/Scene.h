/*
 * Declares the function that fills a root node with the SL_ZOWI scene.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_ZOWI {

void BuildScene(Engine::Node& root);

}
