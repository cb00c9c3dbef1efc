#pragma once

namespace Engine::Detail {

/// Drops, from every event, the listeners whose owners have gone; an event otherwise drops them when it is next raised.
/// Before a module leaves the process, what it made must go with it.
void SweepEvents();

} // namespace Engine::Detail
