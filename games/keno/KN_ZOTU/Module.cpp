/*
 * Pairs the id "KN_ZOTU" with BuildScene in one namespace-scope constant.
 */
#include "Scene.h"

namespace Platform::Games::KN_ZOTU {

const Engine::SceneBuilder scene{"KN_ZOTU", BuildScene};

}
