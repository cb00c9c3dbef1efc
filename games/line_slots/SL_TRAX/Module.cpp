/*
 * Pairs the name "SL_TRAX" with BuildScene in a namespace-scope constant.
 */
#include "Scene.h"

namespace Platform::Games::SL_TRAX {

const Engine::SceneBuilder scene{"SL_TRAX", BuildScene};

}
