/*
 * Defines the constant that ties the name "SL_DAKU" to `BuildScene` during static initialization.
 */
#include "Scene.h"

namespace Platform::Games::SL_DAKU {

const Engine::SceneBuilder scene{"SL_DAKU", BuildScene};

}
