/*
 * Registers the scene builder under its name as a namespace-level constant.
 */
#include "Scene.h"

namespace Platform::Games::SL_QOZU {

const Engine::SceneBuilder scene{"SL_QOZU", BuildScene};

}
