/*
 * Ties the name SL_QEJU to BuildScene in one namespace-scope constant.
 */
#include "Scene.h"

namespace Platform::Games::SL_QEJU {

const Engine::SceneBuilder scene{"SL_QEJU", BuildScene};

}
