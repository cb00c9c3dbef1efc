/*
 * Registers BuildScene under the scene name when this object is constructed.
 */
#include "Scene.h"

namespace Platform::Games::OT_DRUMY {

const Engine::SceneBuilder scene{"OT_DRUMY", BuildScene};

}
