/*
 * Pairs the name "SL_XOJU" with BuildScene in one namespace-scope constant.
 */
#include "Scene.h"

namespace Platform::Games::SL_XOJU {

const Engine::SceneBuilder scene{"SL_XOJU", BuildScene};

}
