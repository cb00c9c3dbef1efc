/*
 * Declares the call that builds the slot's cabinet and game under `root`.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_PAVU {

void BuildScene(Engine::Node& root);

}
