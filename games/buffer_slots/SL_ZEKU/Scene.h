/*
 * Declares the one call that builds this game's scene under a given root.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_ZEKU {

void BuildScene(Engine::Node& root);

}
