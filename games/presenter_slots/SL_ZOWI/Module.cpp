/*
 * Ties the name SL_ZOWI to BuildScene through a constant scene builder.
 */
#include "Scene.h"

namespace Platform::Games::SL_ZOWI {

const Engine::SceneBuilder scene{"SL_ZOWI", BuildScene};

}
