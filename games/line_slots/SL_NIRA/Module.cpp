/*
 * Pairs the scene name SL_NIRA with BuildScene in a namespace-scope constant.
 */
#include "Scene.h"

namespace Platform::Games::SL_NIRA {

const Engine::SceneBuilder scene{"SL_NIRA", BuildScene};

}
