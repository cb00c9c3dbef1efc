/*
 * Pairs the scene's name with BuildScene in a namespace-scope constant.
 */
#include "Scene.h"

namespace Platform::Games::SL_VUNO {

const Engine::SceneBuilder scene{"SL_VUNO", BuildScene};

}
