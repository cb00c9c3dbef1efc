/*
 * Pairs the name "SL_WUPE" with BuildScene in one namespace-scope constant.
 */
#include "Scene.h"

namespace Platform::Games::SL_WUPE {

const Engine::SceneBuilder scene{"SL_WUPE", BuildScene};

}
