/*
 * Registers BuildScene with the engine under the scene name "OT_WUMO" during static
 * initialization.
 */
#include "Scene.h"

namespace Platform::Games::OT_WUMO {

const Engine::SceneBuilder scene{"OT_WUMO", BuildScene};

}
