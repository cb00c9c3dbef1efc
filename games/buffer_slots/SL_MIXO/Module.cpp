/*
 * Pairs the name SL_MIXO with BuildScene in a constant scene builder.
 */
#include "Scene.h"

namespace Platform::Games::SL_MIXO {

const Engine::SceneBuilder scene{"SL_MIXO", BuildScene};

}
