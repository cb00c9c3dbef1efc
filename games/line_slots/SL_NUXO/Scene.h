/*
 * Declares the function that fills a root node with this scene.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_NUXO {

void BuildScene(Engine::Node& root);

}
