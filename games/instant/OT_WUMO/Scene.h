/*
 * Declares the function that Module.cpp hands to the engine to build the scene.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::OT_WUMO {

void BuildScene(Engine::Node& root);

}
