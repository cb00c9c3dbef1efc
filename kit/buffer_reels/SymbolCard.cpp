/*
 * Looks the symbol up in the configuration and returns at the first case that fits, so only an
 * ordinary symbol reaches `PayLines` and has its pays worked out.
 */
#include "kit/buffer_reels/SymbolCard.h"

namespace Kit::BufferRow {

Slot::CardContent SymbolCard(const Slot::GameConfig& config, int symbolId, double bet, const SymbolCardTexts& texts) {
    const Slot::SymbolInfo* symbol = config.FindSymbol(symbolId);
    if (!symbol) return {.text = "", .isProse = true};
    if (symbol->isScatter) return {.text = texts.scatter, .isProse = true};
    if (symbol->isWild) return {.text = texts.wild, .isProse = true};
    return {.text = PayLines(*symbol, config.reelCount > 0 ? config.reelCount : 5, bet, texts.lines)};
}

} // namespace Kit::BufferRow
