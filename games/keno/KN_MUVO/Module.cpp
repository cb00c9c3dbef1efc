/*
 * Defines the constant scene builder that ties "KN_MUVO" to BuildScene.
 */
#include "Scene.h"

namespace Platform::Games::KN_MUVO {

const Engine::SceneBuilder scene{"KN_MUVO", BuildScene};

}
