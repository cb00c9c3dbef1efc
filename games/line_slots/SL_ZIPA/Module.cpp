/*
 * Defines the constant that pairs the name "SL_ZIPA" with BuildScene.
 */
#include "Scene.h"

namespace Platform::Games::SL_ZIPA {

const Engine::SceneBuilder scene{"SL_ZIPA", BuildScene};

}
