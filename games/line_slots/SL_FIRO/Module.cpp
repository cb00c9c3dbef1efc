/*
 * A constant set up at load ties "SL_FIRO" to `BuildScene`.
 */
#include "Scene.h"

namespace Platform::Games::SL_FIRO {

const Engine::SceneBuilder scene{"SL_FIRO", BuildScene};

}
