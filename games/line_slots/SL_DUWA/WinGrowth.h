#pragma once

#include <array>

namespace Platform::Games::SL_DUWA {

// How far each symbol grows while it plays its win, by id. The art draws its win frames from this list.
inline constexpr std::array<float, 9> winGrowth{1.0f, 1.0f, 1.1f, 1.6f, 1.3f, 1.4f, 1.6f, 2.5f, 1.9f};

} // namespace Platform::Games::SL_DUWA
