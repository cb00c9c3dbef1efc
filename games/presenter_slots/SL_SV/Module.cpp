/*
 * Binds the name "SL_SV" to BuildScene in a namespace-scope constant.
 */
#include "Scene.h"

namespace Platform::Games::SL_SV {

const Engine::SceneBuilder scene{"SL_SV", BuildScene};

}
