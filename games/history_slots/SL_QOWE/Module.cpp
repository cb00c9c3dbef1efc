/*
 * Ties the scene name "SL_QOWE" to BuildScene through a namespace-scope constant.
 */
#include "Scene.h"

namespace Platform::Games::SL_QOWE {

const Engine::SceneBuilder scene{"SL_QOWE", BuildScene};

}
