/*
 * Ties the name "SL_NUXO" to BuildScene through a namespace-scope object.
 */
#include "Scene.h"

namespace Platform::Games::SL_NUXO {

const Engine::SceneBuilder scene{"SL_NUXO", BuildScene};

}
