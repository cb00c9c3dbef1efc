/*
 * Ties the name "SL_MIVA" to this game's BuildScene through a namespace-level object.
 */
#include "Scene.h"

namespace Platform::Games::SL_MIVA {

const Engine::SceneBuilder scene{"SL_MIVA", BuildScene};

}
