/*
 * A constant built at program start pairs the name SL_DUKI with BuildScene.
 */
#include "Scene.h"

namespace Platform::Games::SL_DUKI {

const Engine::SceneBuilder scene{"SL_DUKI", BuildScene};

}
