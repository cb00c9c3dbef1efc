#include "StrongboxPick.h"

namespace Platform::Games::SL_PAVU {

using namespace Kit::LineSlot;

PickBonusOptions StrongboxPick() {
    return {.name = "VaultBonus",
            .board = "pick-board",
            .heading = "THE SMITH'S CHESTS",
            .hint = "Pry the smith's chests open one by one: each may hold a prize, until one holds only ash",
            .itemName = "Strongbox",
            .item = "strongbox",
            .opened = "strongbox-open",
            .openedEmpty = "strongbox-empty",
            .items = 6,
            .columns = 6,
            .yardSize = {1560, 720},
            .itemSize = {220, 210},
            .spacing = {245, 0},
            .itemsAt = {0, -150},
            // Other boxes stay in reach, but none is taken until the answer has been shown.
            .wait = PickWait::None,
            .shake = PickShake::Sideways,
            .paysFrom = anyPayout,
            .nextPickAfter = 1.5f,
            .riseHeight = 235,
            .riseSeconds = 0.8f,
            .riseGrows = true,
            // Risen, the prize stays in sight until the next box may be taken.
            .riseShownFor = 1.5f,
            .prizePrefix = "",
            .prizeFormat = "F2",
            .overText = "game Over",
            .totalCaption = "",
            .overSeconds = 1.5f,
            .panelSeconds = 3,
            .panelGrowSeconds = 0.8f,
            .panelCaption = "VAULT WIN",
            .panelFormat = "",
            // A prize's sound ends as the prize goes.
            .prizeCueEndsWithPrize = true,
            // A strongbox taken clicks as a button does.
            .pickCue = "button"};
}

} // namespace Platform::Games::SL_PAVU
