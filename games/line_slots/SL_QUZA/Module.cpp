/*
 * Ties the scene name SL_QUZA to BuildScene through a namespace-level constant.
 */
#include "Scene.h"

namespace Platform::Games::SL_QUZA {

const Engine::SceneBuilder scene{"SL_QUZA", BuildScene};

}
