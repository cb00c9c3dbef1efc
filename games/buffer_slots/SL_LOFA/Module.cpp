/*
 * Pairs the scene's name with BuildScene in an object built at start-up.
 */
#include "Scene.h"

namespace Platform::Games::SL_LOFA {

const Engine::SceneBuilder scene{"SL_LOFA", BuildScene};

}
