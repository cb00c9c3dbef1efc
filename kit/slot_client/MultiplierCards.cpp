/*
 * Builds a grid of pay cards and rewrites their numbers from a game's config. The constructor
 * fills `texts` and `wordings` in step, so one index serves both. `ShowSymbols` finds each
 * symbol's first payout and hands it to `Show`, which formats it or puts the unpaid text back.
 */
#include "kit/slot_client/MultiplierCards.h"

#include "kit/slot_client/InfoPage.h"

#include <fmt/format.h>

namespace Kit::Slot {

MultiplierCards::MultiplierCards(Node& page, Vec2 cell, const std::vector<MultiplierCard>& cards, MultiplierLook look)
    : grid(PayGrid(page, cell)), look(std::move(look)) {
    for (const MultiplierCard& card : cards) {
        // The parameter `look` has been moved from and hides the member, hence `this->look`.
        texts.emplace_back(PayCard(*grid, card.name, card.sprites, this->look.unpaid));
        wordings.push_back(card.text.empty() ? this->look.text : card.text);
    }
}

void MultiplierCards::Show(std::size_t index, std::optional<double> multiplier) const {
    texts.at(index)->SetText(multiplier
                                 ? fmt::format(fmt::runtime(wordings.at(index)), FormatNumber(*multiplier, look.format))
                                 : look.unpaid);
}

void MultiplierCards::ShowSymbols(const GameConfig& config, std::span<const int> ids) const {
    // Stops at the shorter list: cards beyond `ids` keep their text.
    for (std::size_t index = 0; index < std::min(ids.size(), texts.size()); ++index)
        Show(index, FirstMultiplier(config, ids[index]));
}

std::optional<double> FirstMultiplier(const GameConfig& config, int id) {
    const SymbolInfo* symbol = config.FindSymbol(id);
    if (!symbol || symbol->multipliers.empty()) return std::nullopt;
    return symbol->multipliers.front();
}

} // namespace Kit::Slot
