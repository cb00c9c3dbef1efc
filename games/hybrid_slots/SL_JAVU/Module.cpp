/*
 * Hands "SL_JAVU" and BuildScene to a namespace-scope Engine::SceneBuilder object.
 */
#include "Scene.h"

namespace Platform::Games::SL_JAVU {

const Engine::SceneBuilder scene{"SL_JAVU", BuildScene};

}
