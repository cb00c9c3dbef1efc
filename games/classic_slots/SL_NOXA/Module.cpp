/*
 * Pairs the name "SL_NOXA" with BuildScene in one namespace-scope object.
 */
#include "Scene.h"

namespace Platform::Games::SL_NOXA {

const Engine::SceneBuilder scene{"SL_NOXA", BuildScene};

}
