/*
 * Declares the function that builds the whole scene under a given root.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_HOTU {

void BuildScene(Engine::Node& root);

}
