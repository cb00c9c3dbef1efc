/*
 * Pairs the scene name "SL_YUXI" with BuildScene in one constant.
 */
#include "Scene.h"

namespace Platform::Games::SL_YUXI {

const Engine::SceneBuilder scene{"SL_YUXI", BuildScene};

}
