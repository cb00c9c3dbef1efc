/*
 * Ties the game's name to BuildScene through a namespace-scope object.
 */
#include "Scene.h"

namespace Platform::Games::SL_QOVI {

const Engine::SceneBuilder scene{"SL_QOVI", BuildScene};

}
