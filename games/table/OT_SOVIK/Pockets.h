/*
 * Defines the wheel's pockets as plain numbers, 0 to 36 and 37 for 00, and derives a pocket's
 * colour, label and place on the wheel from that number.
 */
#pragma once

#include "kit/table/TableWidgets.h"

namespace Platform::Games::OT_SOVIK {

using namespace Kit;

/// 00, in the server's results and wherever this game counts pockets. Every other pocket is its own number.
inline constexpr int doubleZero = 37;
inline constexpr int pocketCount = 38;

/// Clockwise from the top, as art.mjs draws the wheel.
inline constexpr std::array<int, pocketCount> wheelOrder{0,  28, 9,  26, 30, 11, 7,          20, 32, 17, 5,  22, 34,
                                                         15, 3,  24, 36, 13, 1,  doubleZero, 27, 10, 25, 29, 12, 8,
                                                         19, 31, 18, 6,  21, 33, 16,         4,  23, 35, 14, 2};

inline constexpr Color pocketRed = Rgb(0xc81e28), pocketBlack = Rgb(0x1b1b24), pocketGreen = Rgb(0x12934a);

inline bool IsPocket(int number) { return number >= 0 && number < pocketCount; }
inline bool IsZero(int pocket) { return pocket == 0 || pocket == doubleZero; }
// Odd pockets are red in 1 to 10 and 19 to 28, even ones in 11 to 18 and 29 to 36: 9 and 12 are
// red, 11 and 20 black.
inline bool IsRed(int pocket) {
    const bool oddIsRed = pocket <= 10 || (pocket >= 19 && pocket <= 28);
    return !IsZero(pocket) && (pocket % 2 == 1) == oddIsRed;
}
inline Color PocketColor(int pocket) { return IsZero(pocket) ? pocketGreen : IsRed(pocket) ? pocketRed : pocketBlack; }
inline std::string PocketText(int pocket) { return pocket == doubleZero ? "00" : std::to_string(pocket); }
// Counts from 0 at the top, so 00 gives 19. A number that is not on the wheel gives pocketCount,
// which is no valid index.
inline int PlaceOnWheel(int pocket) { return int(std::ranges::find(wheelOrder, pocket) - wheelOrder.begin()); }

inline Shape PocketDisc(Color color, float rim = 2) {
    return {.radius = Shape::round,
            .fill = Gradient::Vertical(color, Darker(color, 0.3f)),
            .borderWidth = rim,
            .border = TableGold};
}

} // namespace Platform::Games::OT_SOVIK
