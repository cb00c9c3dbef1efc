/*
 * Describes the vault's pick bonus as one record of options: pictures, layout, texts, payout rules
 * and timing. It keeps no state and runs nothing itself; whoever takes the record plays the bonus
 * from it.
 */
#include "StrongboxPick.h"

namespace Platform::Games::SL_FIRO {

using namespace Kit::LineSlot;

// Items and columns are both 5, so the boxes stand in a single row and the vertical spacing of 0
// has nothing to separate; a sixth box would need a second row and a real spacing.
PickBonusOptions StrongboxPick() {
    return {.name = "ChestBonus",
            .board = "pick-board",
            .heading = "THE LODESTAR VAULT",
            .hint = "Open a strongbox at a time: each may hold a prize, until one says Game Over",
            .itemName = "Chest",
            .item = "chest",
            .opened = "chest-open",
            .openedEmpty = "chest-empty",
            .items = 5,
            .columns = 5,
            .yardSize = {1600, 720},
            .itemSize = {280, 268},
            .spacing = {300, 0},
            .itemsAt = {0, -50},
            .shake = PickShake::Sideways,
            .paysUnlessNothing = true,
            .noPrizeSaysOver = true,
            .allPaidEnds = true,
            .waitsForOpening = true,
            .riseHeight = 220,
            .riseSeconds = 1,
            .riseGrows = true,
            .riseGrowsTo = 1.2f,
            .prizePrefix = "+",
            .prizeFormat = "",
            .overText = "Game Over",
            .totalCaption = "Bonus Score",
            .totalFormat = "",
            .totalStart = "00",
            // The close writes the total back to 0 under its caption.
            .totalAtClose = "0",
            .overSeconds = 1.5f,
            .pickCue = "chest"};
}

} // namespace Platform::Games::SL_FIRO
