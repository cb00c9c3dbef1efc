/*
 * Declares the entry point that builds this game's scene under a root.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_NIRA {

void BuildScene(Engine::Node& root);

}
