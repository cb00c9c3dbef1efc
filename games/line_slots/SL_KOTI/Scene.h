/*
 * Declares the single function that builds a scene under a given root node.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_KOTI {

void BuildScene(Engine::Node& root);

}
