/*
 * Registers BuildScene under the name "SL_JOXU" through a namespace-scope constant, constructed
 * during static initialisation.
 */
#include "Scene.h"

namespace Platform::Games::SL_JOXU {

const Engine::SceneBuilder scene{"SL_JOXU", BuildScene};

}
