/*
 * Defines the constant that pairs the name "SL_ZIJO" with BuildScene.
 */
#include "Scene.h"

namespace Platform::Games::SL_ZIJO {

const Engine::SceneBuilder scene{"SL_ZIJO", BuildScene};

}
