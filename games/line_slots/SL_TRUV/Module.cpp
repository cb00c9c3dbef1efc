/*
 * Pairs the name SL_TRUV with BuildScene in one namespace-level constant.
 */
#include "Scene.h"

namespace Platform::Games::SL_TRUV {

const Engine::SceneBuilder scene{"SL_TRUV", BuildScene};

}
