#pragma once

#include <string>

namespace Kit::Row {

/// The win tiers of `UpdateWinnings` and `ToggleWinPopup`.
enum Tier { SimpleWin = 0, BigWin = 1, SuperWin = 2, BonusWin = 3, MiniJackpot = 4 };

struct InterfaceOptions {
    /// The bonus-win tier shows its popup whatever the win; otherwise every tier waits for five bets.
    bool bonusTierAlwaysShows = true;
    /// Closing the popups scales the frame back to 1.
    bool closingScalesFrame = true;
    /// The frame's scale in the bonus view.
    float bonusScale = 1;
    /// The rules and the sound panel close the menu that opened them; otherwise it stays open under them.
    bool popupsCloseMenu = true;
    std::string winSound = "bigwin";
    /// The steps of real time in which a win popup waits for its skip, twenty of them.
    float winPopupStep = 0.3f;
};

} // namespace Kit::Row
