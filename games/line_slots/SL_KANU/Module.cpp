/*
 * Registers the game's scene with the engine under its name, built by BuildScene.
 */
#include "Scene.h"

namespace Platform::Games::SL_KANU {

const Engine::SceneBuilder scene{"SL_KANU", BuildScene};

}
