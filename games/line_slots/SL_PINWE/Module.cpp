/*
 * Constructing this static object ties the scene's name to its builder.
 */
#include "Scene.h"

namespace Platform::Games::SL_PINWE {

const Engine::SceneBuilder scene{"SL_PINWE", BuildScene};

}
