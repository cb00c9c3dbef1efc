/*
 * Declares the function that builds the keno scene under a root.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::KN_ZOTU {

void BuildScene(Engine::Node& root);

}
