/*
 * Pairs the name SL_GOKI with BuildScene in a namespace-scope constant.
 */
#include "Scene.h"

namespace Platform::Games::SL_GOKI {

const Engine::SceneBuilder scene{"SL_GOKI", BuildScene};

}
