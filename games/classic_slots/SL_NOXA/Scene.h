/*
 * Declares the builder that fills a root node with this game's scene.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_NOXA {

void BuildScene(Engine::Node& root);

}
