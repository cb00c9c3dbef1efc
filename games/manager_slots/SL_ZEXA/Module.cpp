/*
 * Registers BuildScene under the id SL_ZEXA during static initialisation.
 */
#include "Scene.h"

namespace Platform::Games::SL_ZEXA {

const Engine::SceneBuilder scene{"SL_ZEXA", BuildScene};

}
