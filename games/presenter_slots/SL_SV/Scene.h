/*
 * Declares the call that builds a scene on the given root node.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_SV {

void BuildScene(Engine::Node& root);

}
