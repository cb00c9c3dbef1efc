/*
 * Defines the constant that ties the scene name "SL_VOZU" to BuildScene.
 */
#include "Scene.h"

namespace Platform::Games::SL_VOZU {

const Engine::SceneBuilder scene{"SL_VOZU", BuildScene};

}
