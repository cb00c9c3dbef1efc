/*
 * Pairs the name SL_QOJE with its BuildScene in a global scene builder.
 */
#include "Scene.h"

namespace Platform::Games::SL_QOJE {

const Engine::SceneBuilder scene{"SL_QOJE", BuildScene};

}
