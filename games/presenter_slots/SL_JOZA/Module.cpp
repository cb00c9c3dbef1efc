/*
 * Ties the name SL_JOZA to BuildScene during static initialisation.
 */
#include "Scene.h"

namespace Platform::Games::SL_JOZA {

const Engine::SceneBuilder scene{"SL_JOZA", BuildScene};

}
