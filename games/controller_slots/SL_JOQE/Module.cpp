/*
 * Ties the name SL_JOQE to BuildScene through a namespace-scope constant.
 */
#include "Scene.h"

namespace Platform::Games::SL_JOQE {

const Engine::SceneBuilder scene{"SL_JOQE", BuildScene};

}
