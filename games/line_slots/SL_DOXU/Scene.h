/*
 * Declares the function that builds the SL_DOXU scene under a given root node.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_DOXU {

void BuildScene(Engine::Node& root);

}
