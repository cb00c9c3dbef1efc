/*
 * Declares the entry point that builds this game under `root`.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_PEXU {

void BuildScene(Engine::Node& root);

}
