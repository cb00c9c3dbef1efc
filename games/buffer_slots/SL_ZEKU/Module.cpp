/*
 * Defines the constant that ties the name "SL_ZEKU" to `BuildScene`.
 */
#include "Scene.h"

namespace Platform::Games::SL_ZEKU {

const Engine::SceneBuilder scene{"SL_ZEKU", BuildScene};

}
