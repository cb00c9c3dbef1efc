/*
 * Pairs the name "SL_NAVO" with its BuildScene in one namespace-scope constant.
 */
#include "Scene.h"

namespace Platform::Games::SL_NAVO {

const Engine::SceneBuilder scene{"SL_NAVO", BuildScene};

}
