/*
 * Ties the name SL_VUQI to BuildScene through a namespace-scope object's constructor.
 */
#include "Scene.h"

namespace Platform::Games::SL_VUQI {

const Engine::SceneBuilder scene{"SL_VUQI", BuildScene};

}
