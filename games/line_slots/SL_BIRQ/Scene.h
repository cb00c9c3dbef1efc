/*
 * Declares the function that builds the slot scene under a root.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_BIRQ {

void BuildScene(Engine::Node& root);

}
