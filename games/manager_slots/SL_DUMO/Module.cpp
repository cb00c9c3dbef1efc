/*
 * Binds the scene name SL_DUMO to BuildScene through a constant built at program start.
 */
#include "Scene.h"

namespace Platform::Games::SL_DUMO {

const Engine::SceneBuilder scene{"SL_DUMO", BuildScene};

}
