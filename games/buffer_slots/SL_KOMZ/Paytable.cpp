/*
 * Builds the paytable on the rules page, adds the fixed texts after it, and returns the paytable,
 * which GameManager keeps so that its amounts can follow the bet.
 */
#include "GameManager.h"

#include "kit/slot_client/InfoPage.h"

namespace Platform::Games::SL_KOMZ {

BufferRow::Paytable BuildPaytable(Node& page) {
    BufferRow::Paytable paytable(page, {.paidSymbols = 11,
                                        .unknownLine = std::string(BufferRow::unknownSymbolLine),
                                        .lines = {.listsZeroPays = true}});
    // The number in this text is fixed, whereas the ways label follows the init's totalLines.
    // Three rows on five reels give 3 x 3 x 3 x 3 x 3 = 243.
    Slot::Paragraph(page, "243 ways: symbols pay on neighbouring reels from the leftmost, in any row. The amounts "
                          "shown follow your bet.");
    Slot::Heading(page, "FEATURES");
    Slot::Illustrated(page, "symbol/11", "<b>The owl is wild.</b> It stands in for every symbol but the moon orb.");
    Slot::Illustrated(page, "symbol/12",
                      "<b>Free games.</b> Moon orbs on enough reels start free games. Cells of the board wear blue, "
                      "purple and orange frames; frames grow as the games go on, an orange frame hit again pays at "
                      "once, and every frame left at the end opens into a prize.");
    Slot::Illustrated(page, "cell-frame/2", "<b>Frames.</b> Blue, purple and orange frames pay more in that order.");
    return paytable;
}

} // namespace Platform::Games::SL_KOMZ
