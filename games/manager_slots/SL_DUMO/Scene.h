/*
 * Declares the single call that fills a given root node for this game.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_DUMO {

void BuildScene(Engine::Node& root);

}
