/*
 * Ties the name SL_HOTU to BuildScene through a namespace-scope constant.
 */
#include "Scene.h"

namespace Platform::Games::SL_HOTU {

const Engine::SceneBuilder scene{"SL_HOTU", BuildScene};

}
