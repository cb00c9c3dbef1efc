/*
 * Declares the function that builds the scene on a root node.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_QOZU {

void BuildScene(Engine::Node& root);

}
