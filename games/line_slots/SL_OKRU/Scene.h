/*
 * Declares the builder that sets up the whole SL_OKRU scene.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_OKRU {

void BuildScene(Engine::Node& root);

}
