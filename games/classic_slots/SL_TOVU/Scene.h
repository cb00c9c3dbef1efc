/*
 * Declares the function that builds this game's scene under a given root node.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_TOVU {

void BuildScene(Engine::Node& root);

}
