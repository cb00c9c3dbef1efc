/*
 * Pairs the name SL_RG with BuildScene in a constant initialised at start-up.
 */
#include "Scene.h"

namespace Platform::Games::SL_RG {

const Engine::SceneBuilder scene{"SL_RG", BuildScene};

}
