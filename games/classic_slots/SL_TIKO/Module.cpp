/*
 * Defines the static builder object that ties the id SL_TIKO to BuildScene.
 */
#include "Scene.h"

namespace Platform::Games::SL_TIKO {

const Engine::SceneBuilder scene{"SL_TIKO", BuildScene};

}
