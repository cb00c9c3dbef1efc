/*
 * Registers BuildScene under the game's id through a namespace-scope constant.
 */
#include "Scene.h"

namespace Platform::Games::SL_QAZU {

const Engine::SceneBuilder scene{"SL_QAZU", BuildScene};

}
