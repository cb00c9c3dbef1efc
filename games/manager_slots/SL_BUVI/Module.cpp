/*
 * Ties BuildScene to the scene name SL_BUVI through a namespace-scope object.
 */
#include "Scene.h"

namespace Platform::Games::SL_BUVI {

const Engine::SceneBuilder scene{"SL_BUVI", BuildScene};

}
