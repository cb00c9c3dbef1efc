/*
 * Pairs the name "SL_KOZU" with BuildScene in one namespace-scope constant.
 */
#include "Scene.h"

namespace Platform::Games::SL_KOZU {

const Engine::SceneBuilder scene{"SL_KOZU", BuildScene};

}
