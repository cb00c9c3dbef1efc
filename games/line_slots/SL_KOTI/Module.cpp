/*
 * Pairs the scene name "SL_KOTI" with the function that builds it.
 */
#include "Scene.h"

namespace Platform::Games::SL_KOTI {

const Engine::SceneBuilder scene{"SL_KOTI", BuildScene};

}
