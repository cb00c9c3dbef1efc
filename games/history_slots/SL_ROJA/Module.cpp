/*
 * Registers the scene "SL_ROJA" with `BuildScene` as its builder.
 */
#include "Scene.h"

namespace Platform::Games::SL_ROJA {

const Engine::SceneBuilder scene{"SL_ROJA", BuildScene};

}
