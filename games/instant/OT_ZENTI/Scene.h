/*
 * Declares the function that builds the whole game under the given root node.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::OT_ZENTI {

void BuildScene(Engine::Node& root);

}
