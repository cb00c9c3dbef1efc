/*
 * Registers BuildScene under the scene name "ML_PIRO" through a static object.
 */
#include "kit/Kit.h"

namespace Platform::Games::ML_PIRO {

void BuildScene(Engine::Node& root);

const Engine::SceneBuilder scene{"ML_PIRO", BuildScene};

} // namespace Platform::Games::ML_PIRO
