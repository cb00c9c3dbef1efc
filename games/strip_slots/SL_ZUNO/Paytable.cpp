/*
 * Fills the rules page from top to bottom: the symbol cards, then the pay rule, then the features
 * with their pictures. The texts are fixed and the order of the calls is the order on the page;
 * the table of cards is returned so that BuildScene can hand it to the GameManager.
 */
#include "GameManager.h"

#include "kit/slot_client/InfoPage.h"

namespace Platform::Games::SL_ZUNO {

BufferRow::Paytable BuildPaytable(Node& page) {
    // The bonus pays nothing itself, and its card tells what it starts: a symbol without payouts keeps its card's text.
    BufferRow::Paytable paytable(page, {.paidSymbols = 11,
                                        .hidesUnknown = true,
                                        .keepsUnpaidText = true,
                                        .ownTexts = {{4, "3 or more\naward\nfree spins"}},
                                        .lines = {.followsBet = false, .listsZeroPays = true}});
    // This wording mirrors the cover in Reels, which hides the last two reels' outer rows until
    // ShowFullBoard(true).
    Slot::Paragraph(page,
                    "Symbols pay on neighbouring reels from the leftmost, in any row that shows. In the base "
                    "game the last two reels show their middle row only. The amounts shown are multiples of your bet.");
    Slot::Heading(page, "FEATURES");
    Slot::Illustrated(page, "nudge-up",
                      "<b>Nudge.</b> When a spin can be nudged, arrows appear on the first three reels. Tap one to "
                      "move that reel up or down by one symbol; the arrows that pulse line up a win in the middle "
                      "row.");
    // The picture is that of Reels::BonusSymbolId, 4, so the two have to change together.
    Slot::Illustrated(page, "symbol/4",
                      "<b>Free spins.</b> 3 or more bonus symbols award free spins, played on the whole board with "
                      "your bet of the spin that won them. Bonus symbols in free spins award more.");
    Slot::Paragraph(page, "<b>Jackpot.</b> Any spin can win a jackpot tier, paid after its wins.");
    return paytable;
}

} // namespace Platform::Games::SL_ZUNO
