/*
 * Ties the name OT_NUVEX to the function that builds its scene.
 */
#include "Scene.h"

namespace Platform::Games::OT_NUVEX {

const Engine::SceneBuilder scene{"OT_NUVEX", BuildScene};

}
