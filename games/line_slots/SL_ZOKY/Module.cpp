/*
 * Ties the name SL_ZOKY to BuildScene in a namespace-scope constant.
 */
#include "Scene.h"

namespace Platform::Games::SL_ZOKY {

const Engine::SceneBuilder scene{"SL_ZOKY", BuildScene};

}
