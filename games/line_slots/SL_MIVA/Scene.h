/*
 * Declares the entry point that builds this slot's scene under a given root.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_MIVA {

void BuildScene(Engine::Node& root);

}
