/*
 * Registers `BuildScene` under the game's name through a namespace-scope object.
 */
#include "Scene.h"

namespace Platform::Games::OT_MIRAJ {

const Engine::SceneBuilder scene{"OT_MIRAJ", BuildScene};

}
