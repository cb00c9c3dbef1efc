/*
 * Registers BuildScene under "SL_FUVI" while the program's static objects are constructed.
 */
#include "Scene.h"

namespace Platform::Games::SL_FUVI {

const Engine::SceneBuilder scene{"SL_FUVI", BuildScene};

}
