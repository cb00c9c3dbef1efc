/*
 * Ties the scene name to BuildScene through a namespace-scope object.
 */
#include "Scene.h"

namespace Platform::Games::SL_PEXU {

const Engine::SceneBuilder scene{"SL_PEXU", BuildScene};

}
