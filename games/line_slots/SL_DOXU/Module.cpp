/*
 * Registers BuildScene under the name SL_DOXU when the program's static objects are constructed.
 */
#include "Scene.h"

namespace Platform::Games::SL_DOXU {

const Engine::SceneBuilder scene{"SL_DOXU", BuildScene};

}
