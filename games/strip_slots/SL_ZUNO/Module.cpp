/*
 * A static object made at load ties the id SL_ZUNO to BuildScene.
 */
#include "Scene.h"

namespace Platform::Games::SL_ZUNO {

const Engine::SceneBuilder scene{"SL_ZUNO", BuildScene};

}
