/*
 * Lists the mini games and gives each its name for logs.
 */
#pragma once

#include <array>
#include <string_view>

namespace Platform::Core {

enum class MiniGameType { DiceRoll, SpinWheel, TreasureBox, ScratchCard };

constexpr std::string_view NameOf(MiniGameType type) {
    // The names must keep the enum's order.
    return std::array{"DiceRoll", "SpinWheel", "TreasureBox", "ScratchCard"}.at(std::size_t(type));
}

} // namespace Platform::Core
