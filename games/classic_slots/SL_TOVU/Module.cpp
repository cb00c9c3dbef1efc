/*
 * A namespace-level constant hands BuildScene over under the name "SL_TOVU".
 */
#include "Scene.h"

namespace Platform::Games::SL_TOVU {

const Engine::SceneBuilder scene{"SL_TOVU", BuildScene};

}
