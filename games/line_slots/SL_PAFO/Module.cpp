/*
 * Ties the name SL_PAFO to BuildScene through a namespace-scope constant.
 */
#include "Scene.h"

namespace Platform::Games::SL_PAFO {

const Engine::SceneBuilder scene{"SL_PAFO", BuildScene};

}
