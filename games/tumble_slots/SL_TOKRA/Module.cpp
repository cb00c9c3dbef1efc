/*
 * Pairs the scene's name with the function that builds it.
 */
#include "Scene.h"

namespace Platform::Games::SL_TOKRA {

const Engine::SceneBuilder scene{"SL_TOKRA", BuildScene};

}
