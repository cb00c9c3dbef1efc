/*
 * Ties the name SL_ZOKE to BuildScene through a namespace-scope constant.
 */
#include "Scene.h"

namespace Platform::Games::SL_ZOKE {

const Engine::SceneBuilder scene{"SL_ZOKE", BuildScene};

}
