/*
 * Pairs the name SL_JOVU with BuildScene during static initialisation.
 */
#include "Scene.h"

namespace Platform::Games::SL_JOVU {

const Engine::SceneBuilder scene{"SL_JOVU", BuildScene};

}
