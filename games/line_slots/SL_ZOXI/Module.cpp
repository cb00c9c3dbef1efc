/*
 * Binds the scene name SL_ZOXI to BuildScene in a namespace-level constant.
 */
#include "Scene.h"

namespace Platform::Games::SL_ZOXI {

const Engine::SceneBuilder scene{"SL_ZOXI", BuildScene};

}
