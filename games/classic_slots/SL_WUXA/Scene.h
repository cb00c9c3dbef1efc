/*
 * Declares the function that fills a root node with this game's scene.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_WUXA {

void BuildScene(Engine::Node& root);

}
