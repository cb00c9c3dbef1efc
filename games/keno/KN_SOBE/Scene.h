/*
 * Declares the function that builds the scene under a given root.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::KN_SOBE {

void BuildScene(Engine::Node& root);

}
