/*
 * Declares the function that receives the root node of a scene.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::OT_MIRAJ {

void BuildScene(Engine::Node& root);

}
