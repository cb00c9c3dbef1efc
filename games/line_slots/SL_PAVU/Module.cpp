/*
 * Pairs the name "SL_PAVU" with `BuildScene` in one namespace-scope constant.
 */
#include "Scene.h"

namespace Platform::Games::SL_PAVU {

const Engine::SceneBuilder scene{"SL_PAVU", BuildScene};

}
