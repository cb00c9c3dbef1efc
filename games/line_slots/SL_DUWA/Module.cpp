/*
 * Pairs the id "SL_DUWA" with the function that builds its scene.
 */
#include "Scene.h"

namespace Platform::Games::SL_DUWA {

const Engine::SceneBuilder scene{"SL_DUWA", BuildScene};

}
