/*
 * Registers BuildScene with the engine as "SL_WERN" during static initialisation.
 */
#include "Scene.h"

namespace Platform::Games::SL_WERN {

const Engine::SceneBuilder scene{"SL_WERN", BuildScene};

}
