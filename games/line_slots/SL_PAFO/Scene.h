/*
 * Declares the entry point that builds the game under root.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_PAFO {

void BuildScene(Engine::Node& root);

}
