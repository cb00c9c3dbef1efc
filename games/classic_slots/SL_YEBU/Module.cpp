/*
 * Ties the name "SL_YEBU" to BuildScene in a constant.
 */
#include "Scene.h"

namespace Platform::Games::SL_YEBU {

const Engine::SceneBuilder scene{"SL_YEBU", BuildScene};

}
