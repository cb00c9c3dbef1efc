/*
 * Ties the name "SL_WIXO" to BuildScene through a namespace-level constant.
 */
#include "Scene.h"

namespace Platform::Games::SL_WIXO {

const Engine::SceneBuilder scene{"SL_WIXO", BuildScene};

}
