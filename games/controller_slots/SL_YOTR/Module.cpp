/*
 * Ties the name "SL_YOTR" to BuildScene through a namespace-scope SceneBuilder.
 */
#include "Scene.h"

namespace Platform::Games::SL_YOTR {

const Engine::SceneBuilder scene{"SL_YOTR", BuildScene};

}
