/*
 * Defines at namespace scope the builder that ties SL_FOXI to BuildScene.
 */
#include "Scene.h"

namespace Platform::Games::SL_FOXI {

const Engine::SceneBuilder scene{"SL_FOXI", BuildScene};

}
