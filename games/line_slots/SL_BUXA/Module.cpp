/*
 * Ties the scene name SL_BUXA to BuildScene through one namespace-scope object.
 */
#include "Scene.h"

namespace Platform::Games::SL_BUXA {

const Engine::SceneBuilder scene{"SL_BUXA", BuildScene};

}
