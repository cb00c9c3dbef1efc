/*
 * A constant set up at load ties "SL_FAXU" to `BuildScene`.
 */
#include "Scene.h"

namespace Platform::Games::SL_FAXU {

const Engine::SceneBuilder scene{"SL_FAXU", BuildScene};

}
