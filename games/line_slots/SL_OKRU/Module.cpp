/*
 * Ties the name SL_OKRU to BuildScene in one constant, constructed during static initialisation.
 */
#include "Scene.h"

namespace Platform::Games::SL_OKRU {

const Engine::SceneBuilder scene{"SL_OKRU", BuildScene};

}
