/*
 * Ties the scene's name to BuildScene through one static object.
 */
#include "Scene.h"

namespace Platform::Games::SL_GAVO {

const Engine::SceneBuilder scene{"SL_GAVO", BuildScene};

}
