/*
 * Pairs the name "SL_KIRO" with BuildScene in one namespace-scope object.
 */
#include "Scene.h"

namespace Platform::Games::SL_KIRO {

const Engine::SceneBuilder scene{"SL_KIRO", BuildScene};

}
