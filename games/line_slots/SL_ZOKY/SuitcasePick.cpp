/*
 * Describes the suitcase bonus as one set of options for the shared pick bonus: its texts,
 * sprites, layout, timings and sound cues.
 */
#include "SuitcasePick.h"

namespace Platform::Games::SL_ZOKY {

using namespace Kit::LineSlot;

PickBonusOptions SuitcasePick() {
    // Designated initialisers must follow the order in which PickBonusOptions declares its fields.
    // Six items in three columns make two rows; at this spacing they span 920 by 500, inside the
    // 1300 by 760 yard. The paysFrom bound is the smallest double above 0, so a payout of exactly
    // 0 stays below it.
    return {.name = "SuitcaseBonus",
            .heading = "LOST LUGGAGE",
            .hint = "Open a suitcase at a time: each may hold cash, until one holds nothing",
            .itemName = "Suitcase",
            .item = "suitcase",
            .opened = "suitcase-open",
            .openedEmpty = "suitcase-empty",
            .items = 6,
            .columns = 3,
            .yardSize = {1300, 760},
            .itemSize = {260, 230},
            .spacing = {330, 270},
            .itemsAt = {0, -20},
            .wait = PickWait::Blocker,
            .paysFrom = std::nextafter(0.0, 1.0),
            // The amount waits for the lid to come to rest.
            .revealSeconds = 0.3f,
            .prizePrefix = "",
            .prizeFormat = "",
            .overText = "game over",
            .totalCaption = "",
            .overSeconds = 1,
            .panelSeconds = 3,
            .panelGrowSeconds = 1,
            .panelCaption = "TOTAL WIN",
            .panelFormat = "",
            .writeBack = PickWriteBack::AtOver,
            .musicCue = "bonus/music",
            .endMusicCue = "music",
            .winCue = "bonus/win",
            .loseCue = "bonus/lose"};
}

} // namespace Platform::Games::SL_ZOKY
