/*
 * Registers BuildScene with the engine under "KN_QUOB" during static initialisation.
 */
#include "Scene.h"

namespace Platform::Games::KN_QUOB {

const Engine::SceneBuilder scene{"KN_QUOB", BuildScene};

}
