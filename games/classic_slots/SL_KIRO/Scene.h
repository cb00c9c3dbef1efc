/*
 * Declares the function that builds this game's scene under a root node.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_KIRO {

void BuildScene(Kit::Node& root);

}
