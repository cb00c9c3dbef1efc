#pragma once

#include <array>

namespace Platform::Games::SL_XOJU {

// How far each symbol grows while it plays its win, by id. The art draws its win frames from this list.
inline constexpr std::array<float, 12> winGrowth{1.8f, 1.8f, 1.8f, 1.8f, 1.8f, 1.6f,
                                                 1.6f, 1.6f, 1.7f, 1.7f, 1.7f, 1.8f};

} // namespace Platform::Games::SL_XOJU
