/*
 * Ties the scene name OT_ZENTI to BuildScene through a constant at namespace scope.
 */
#include "Scene.h"

namespace Platform::Games::OT_ZENTI {

const Engine::SceneBuilder scene{"OT_ZENTI", BuildScene};

}
