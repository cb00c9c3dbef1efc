/*
 * Registers a collider with its node's simulation whenever it is enabled.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Simulation.h"

namespace Engine {

void Collider::OnEnable() { Simulation::Of(GetNode()).Add(*this); }

} // namespace Engine
