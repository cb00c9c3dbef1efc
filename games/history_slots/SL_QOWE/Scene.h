/*
 * Declares the single function that builds the scene under a root node.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_QOWE {

void BuildScene(Engine::Node& root);

}
