/*
 * Registers BuildScene under the game's id as a namespace-scope constant.
 */
#include "Scene.h"

namespace Platform::Games::SL_QERN {

const Engine::SceneBuilder scene{"SL_QERN", BuildScene};

}
