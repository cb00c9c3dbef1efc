/*
 * Registers `BuildScene` with the engine under "SL_MIRU" during static initialisation.
 */
#include "Scene.h"

namespace Platform::Games::SL_MIRU {

const Engine::SceneBuilder scene{"SL_MIRU", BuildScene};

}
