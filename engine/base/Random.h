#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <iterator>

/// The one source of chance for presentation. Not for secrets.
namespace Engine::Random {

void Seed(std::uint64_t seed);
/// In 0..1.
float Value();
float Range(float min, float max);
/// From `min` up to but not including `max`; `min` when the range is empty.
int Range(int min, int max);
Vec2 InsideUnitCircle();

/// Throws when there is nothing to pick.
template <class List> decltype(auto) Pick(List& list) { return list.at(Range(0, int(std::size(list)))); }

template <class List> void Shuffle(List& list) {
    for (int i = int(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
}

} // namespace Engine::Random
