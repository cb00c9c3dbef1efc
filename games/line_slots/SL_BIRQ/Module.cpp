/*
 * Pairs the id "SL_BIRQ" with BuildScene in one namespace-scope constant.
 */
#include "Scene.h"

namespace Platform::Games::SL_BIRQ {

const Engine::SceneBuilder scene{"SL_BIRQ", BuildScene};

}
