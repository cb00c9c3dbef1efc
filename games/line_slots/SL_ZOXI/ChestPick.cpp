#include "ChestPick.h"

namespace Platform::Games::SL_ZOXI {

using namespace Kit::LineSlot;

PickBonusOptions ChestPick() {
    return {.name = "ChestBonus",
            .board = "pick-board",
            .heading = "THE TIDE'S CHESTS",
            .hint = "Open a chest at a time: each may hold a prize, until one holds Game Over",
            .itemName = "Chest",
            .item = "chest",
            .opened = "chest-open",
            .openedEmpty = "chest-empty",
            .items = 5,
            .columns = 5,
            .yardSize = {1500, 700},
            .itemSize = {240, 230},
            .spacing = {275, 0},
            .itemsAt = {0, -40},
            .shake = PickShake::Sideways,
            .paysFrom = anyPayout,
            .riseHeight = 235,
            .riseSeconds = 0.8f,
            // A paying chest takes the next pick only once its text has risen and gone.
            .nextPickAfter = 0.8f,
            .riseGrows = true,
            .prizePrefix = "+ ",
            .prizeFormat = "F3",
            .overText = "Game Over",
            .totalCaption = "",
            .overSeconds = 0.8f,
            .panelSeconds = 2,
            .panelGrowSeconds = 0.8f,
            .panelCaption = "BONUS WIN",
            .panelFormat = "F3",
            // A chest's sound ends as its text goes.
            .prizeCueEndsWithPrize = true,
            // A pick clicks, and its drum rolls until the answer comes.
            .pickClicks = true,
            .pickCue = "drum",
            .pickCueUntilAnswer = true};
}

} // namespace Platform::Games::SL_ZOXI
