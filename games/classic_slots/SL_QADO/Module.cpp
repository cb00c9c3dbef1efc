/*
 * Ties the scene name SL_QADO to BuildScene in one constant.
 */
#include "Scene.h"

namespace Platform::Games::SL_QADO {

const Engine::SceneBuilder scene{"SL_QADO", BuildScene};

}
