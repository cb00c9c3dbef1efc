/*
 * Ties the name SL_WUXA to BuildScene through an object constructed during static initialisation.
 */
#include "Scene.h"

namespace Platform::Games::SL_WUXA {

const Engine::SceneBuilder scene{"SL_WUXA", BuildScene};

}
