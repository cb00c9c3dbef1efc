/*
 * Ties the name SL_QOXE to BuildScene through a namespace-scope constant.
 */
#include "Scene.h"

namespace Platform::Games::SL_QOXE {

const Engine::SceneBuilder scene{"SL_QOXE", BuildScene};

}
