/*
 * Binds the scene name KN_SOBE to BuildScene in a namespace-level constant.
 */
#include "Scene.h"

namespace Platform::Games::KN_SOBE {

const Engine::SceneBuilder scene{"KN_SOBE", BuildScene};

}
