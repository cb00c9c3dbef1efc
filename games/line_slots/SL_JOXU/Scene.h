/*
 * Declares the one entry point that fills a root node.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_JOXU {

void BuildScene(Engine::Node& root);

}
