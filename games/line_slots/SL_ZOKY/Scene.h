/*
 * Declares the function that builds the lounge's scene under a given root.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_ZOKY {

void BuildScene(Engine::Node& root);

}
