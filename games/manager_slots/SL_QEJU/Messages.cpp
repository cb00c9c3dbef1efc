/*
 * Translates symbol ids, bonus names and feature flags to and from Colour, and turns raw positions
 * into cells.
 */
#include "Messages.h"

namespace Platform::Games::SL_QEJU {

std::optional<Colour> ColourOfCoin(int symbolId) {
    switch (symbolId) {
    case BlueCoinId: return Colour::Blue;
    case RedCoinId: return Colour::Red;
    case GreenCoinId: return Colour::Green;
    default: return {};
    }
}

std::optional<Colour> ColourNamed(std::string_view name) {
    // Searching through NameOf keeps both directions in agreement; the match is exact, case
    // included.
    for (const Colour colour : colours)
        if (name == NameOf(colour)) return colour;
    return {};
}

std::string_view NameOf(Colour colour) {
    switch (colour) {
    case Colour::Green: return "BonusGreen";
    case Colour::Blue: return "BonusBlue";
    case Colour::Red: return "BonusRed";
    }
    return {};
}

std::optional<Cell> CellOf(const std::vector<int>& position) {
    // {1, 4} becomes row 1, column 4, while an empty or three-number list gives none. Only the
    // count is tested here, not the range.
    if (position.size() != 2) return {};
    return Cell{position[0], position[1]};
}

bool BonusFlags::Has(Colour colour) const {
    switch (colour) {
    case Colour::Green: return extraSpins;
    case Colour::Blue: return ultraSpins;
    case Colour::Red: return doubleReel;
    }
    return false;
}

} // namespace Platform::Games::SL_QEJU
