/*
 * Registers BuildScene with the engine under the name SL_CK.
 */
#include "Game.h"

namespace Platform::Games::SL_CK {

const Engine::SceneBuilder scene{"SL_CK", BuildScene};

}
