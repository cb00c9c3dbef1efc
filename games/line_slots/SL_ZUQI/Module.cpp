/*
 * Pairs the scene's id with the function that builds it.
 */
#include "Scene.h"

namespace Platform::Games::SL_ZUQI {

const Engine::SceneBuilder scene{"SL_ZUQI", BuildScene};

}
