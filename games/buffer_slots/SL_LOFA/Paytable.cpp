/*
 * Supplies the game's own wording for the rules page and for the card beside a tapped symbol. Both
 * functions leave the listing of payouts to the kit and ask it to list zero pays too, so the page
 * and the card agree on that.
 */
#include "GameManager.h"

#include "kit/buffer_reels/SymbolCard.h"
#include "kit/slot_client/InfoPage.h"

namespace Platform::Games::SL_LOFA {

// The paytable is made on the page before the texts are added, and is returned at the end because
// the game manager takes it over.
BufferRow::Paytable BuildPaytable(Node& page) {
    BufferRow::Paytable paytable(
        page,
        {.paidSymbols = 7, .unknownLine = std::string(BufferRow::unknownSymbolLine), .lines = {.listsZeroPays = true}});
    Slot::Paragraph(page, "20 lines: symbols pay on a line from the leftmost reel. The amounts shown are for one line "
                          "at your bet.");
    Slot::Heading(page, "FEATURES");
    // The pictures go by fixed symbol numbers, 6 to 9, and do not look at the ids that the init
    // gives.
    Slot::Illustrated(page, "symbol/6", "<b>The jellyfish is wild.</b> It stands in for every paying symbol.");
    Slot::Illustrated(page, "symbol/7",
                      "<b>Free spins.</b> Anchors on the trigger reels start free spins; more anchors add more.");
    Slot::Illustrated(page, "symbol/8",
                      "<b>Gem bonus.</b> Pick gems from the board: each adds its multiplier until the last, and a "
                      "collect gem adds nothing.");
    Slot::Illustrated(page, "symbol/9", "<b>Bell bonus.</b> Pick one of the bells to reveal your prize.");
    Slot::Paragraph(page, "A reel that nearly completed a feature may spin once more: the mystery respin.");
    return paytable;
}

// Both sentences are handed over whatever the symbol is.
Slot::CardContent SetupCardContent(int symbolId, const Slot::GameConfig& config, double bet) {
    // The anchors, the gems and the bells are the init's scatters, and share its one sentence.
    return BufferRow::SymbolCard(config, symbolId, bet,
                                 {.scatter = "3 or more Bonus symbols trigger Free Games.",
                                  .wild = "Substitutes for other symbols to complete winning combinations.",
                                  .lines = {.pattern = "<color=#FFC700>X{0}</color>   {1}", .listsZeroPays = true}});
}

} // namespace Platform::Games::SL_LOFA
