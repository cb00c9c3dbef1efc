/*
 * Registers the scene builder under its name as a namespace-level constant.
 */
#include "Scene.h"

namespace Platform::Games::SL_QULA {

const Engine::SceneBuilder scene{"SL_QULA", BuildScene};

}
