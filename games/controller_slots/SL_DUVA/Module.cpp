/*
 * Ties the name "SL_DUVA" to `BuildScene` through a namespace-scope constant.
 */
#include "Game.h"

namespace Platform::Games::SL_DUVA {

const Engine::SceneBuilder scene{"SL_DUVA", BuildScene};

}
