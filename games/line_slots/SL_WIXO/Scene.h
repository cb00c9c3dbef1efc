/*
 * Declares the entry point that takes the scene's root by reference.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_WIXO {

void BuildScene(Engine::Node& root);

}
