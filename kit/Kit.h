#pragma once

// What games share. A game's own namespace usually opens with `using namespace Kit;`, which brings the engine along.

#include "engine/Engine.h"

namespace Kit {
using namespace Engine;
}
