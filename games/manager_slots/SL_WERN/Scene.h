/*
 * Declares BuildScene, which builds the whole game under the given root.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_WERN {

void BuildScene(Engine::Node& root);

}
