/*
 * Pairs the scene name "SL_KAPI" with the function that builds it.
 */
#include "Scene.h"

namespace Platform::Games::SL_KAPI {

const Engine::SceneBuilder scene{"SL_KAPI", BuildScene};

}
