/*
 * Ties the scene name SL_VUXO to `BuildScene` during static initialisation.
 */
#include "Scene.h"

namespace Platform::Games::SL_VUXO {

const Engine::SceneBuilder scene{"SL_VUXO", BuildScene};

}
