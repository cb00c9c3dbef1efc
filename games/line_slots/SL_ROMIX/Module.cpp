/*
 * Binds the name SL_ROMIX to BuildScene by constructing a namespace-scope object.
 */
#include "Scene.h"

namespace Platform::Games::SL_ROMIX {

const Engine::SceneBuilder scene{"SL_ROMIX", BuildScene};

}
