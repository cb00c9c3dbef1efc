/*
 * Declares the builder that fills a given root node with the scene.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_PINWE {

void BuildScene(Engine::Node& root);

}
