/*
 * Defines the scene record that ties the name "ML_JEVO" to BuildScene.
 */
#include "kit/Kit.h"

namespace Platform::Games::ML_JEVO {

void BuildScene(Engine::Node& root);

const Engine::SceneBuilder scene{"ML_JEVO", BuildScene};

} // namespace Platform::Games::ML_JEVO
