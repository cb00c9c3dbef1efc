/*
 * Pairs the name SL_VUKO with BuildScene in one namespace-level constant.
 */
#include "Scene.h"

namespace Platform::Games::SL_VUKO {

const Engine::SceneBuilder scene{"SL_VUKO", BuildScene};

}
