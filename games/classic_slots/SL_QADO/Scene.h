/*
 * Declares the function that builds SL_QADO's scene under a given root node.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_QADO {

void BuildScene(Engine::Node& root);

}
