/*
 * Fills the rules page with the paytable, the ways rule and the two features, and returns the
 * paytable, which the scene hands to the game manager.
 */
#include "GameManager.h"

#include "kit/slot_client/InfoPage.h"

namespace Platform::Games::SL_ZEKU {

BufferRow::Paytable BuildPaytable(Node& page) {
    BufferRow::Paytable paytable(page, {.paidSymbols = 8});
    Slot::Paragraph(page, "Ways: symbols pay on neighbouring reels from the leftmost, in any row. The amounts shown "
                          "follow your bet.");
    Slot::Heading(page, "FEATURES");
    // The multipliers named here are fixed text, not taken from the init's `wildMultipliers`, so a
    // change to those has to be made here too.
    Slot::Illustrated(page, "symbol/8",
                      "<b>The genie is wild.</b> It stands in for every symbol but the lamp, and can carry a "
                      "multiplier of x2, x3 or x4 that multiplies the ways it completes.");
    Slot::Illustrated(page, "symbol/9",
                      "<b>The genie wheel.</b> Lamps on enough reels start the wheel. Press start and it spins onto "
                      "a prize: coins at your bet, a multiplier of your bet, or free games, which play by themselves "
                      "and end in the winner panel.");
    return paytable;
}

} // namespace Platform::Games::SL_ZEKU
