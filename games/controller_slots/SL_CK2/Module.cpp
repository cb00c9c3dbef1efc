/*
 * Registers BuildScene with the engine under the name SL_CK2.
 */
#include "Game.h"

namespace Platform::Games::SL_CK2 {

const Engine::SceneBuilder scene{"SL_CK2", BuildScene};

}
