/*
 * Ties the name "SL_JEZU" to BuildScene during static initialisation.
 */
#include "Scene.h"

namespace Platform::Games::SL_JEZU {

const Engine::SceneBuilder scene{"SL_JEZU", BuildScene};

}
