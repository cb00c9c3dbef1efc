/*
 * Ties the name SL_KOMZ to BuildScene when static objects are constructed.
 */
#include "Scene.h"

namespace Platform::Games::SL_KOMZ {

const Engine::SceneBuilder scene{"SL_KOMZ", BuildScene};

}
