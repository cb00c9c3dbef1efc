/*
 * Pairs the name SL_MUFR with this game's BuildScene in a namespace-scope object.
 */
#include "Scene.h"

namespace Platform::Games::SL_MUFR {

const Engine::SceneBuilder scene{"SL_MUFR", BuildScene};

}
