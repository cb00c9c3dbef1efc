/*
 * Ties the id "SL_KOJY" to BuildScene in a namespace-scope constant.
 */
#include "Scene.h"

namespace Platform::Games::SL_KOJY {

const Engine::SceneBuilder scene{"SL_KOJY", BuildScene};

}
