#pragma once

#include "kit/buffer_reels/Paytable.h"
#include "kit/slot_client/SymbolInfoCard.h"

namespace Kit::BufferRow {

/// What a symbol card says: a sentence for the scatter and one for the wild, the pays for every other symbol.
struct SymbolCardTexts {
    std::string scatter;
    std::string wild;
    PayLineFormat lines = {.pattern = "<color=#FFC700>X{0}</color>   {1}"};
};

/// The card of a tapped symbol: empty for a symbol that the init does not list; the scatter's sentence (also for a
/// scatter that is wild as well), the wild's, or else the pays at the bet, counted from the init's reels, or from 5
/// where it names none.
Slot::CardContent SymbolCard(const Slot::GameConfig& config, int symbolId, double bet, const SymbolCardTexts& texts);

} // namespace Kit::BufferRow
