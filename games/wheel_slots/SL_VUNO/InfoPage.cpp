#include "InfoPage.h"

#include "ServerAmountFormatter.h"
#include "kit/slot_client/InfoPage.h"

namespace Platform::Games::SL_VUNO {
namespace {

constexpr int payingSymbols = 9;

const CloverHoardSymbolInfo* Find(const CloverHoardGameConfig& config, int id) {
    const auto found = std::ranges::find(config.symbols, id, &CloverHoardSymbolInfo::id);
    return found == config.symbols.end() ? nullptr : &*found;
}

std::string PayLines(const CloverHoardSymbolInfo& symbol, double factor, std::string_view pattern) {
    std::string text;
    const std::array<std::pair<int, double>, 3> pays{
        {{5, symbol.payout5x}, {4, symbol.payout4x}, {3, symbol.payout3x}}};
    for (const auto& [count, payout] : pays) {
        if (payout <= 0) continue;
        if (!text.empty()) text += '\n';
        text += fmt::format(fmt::runtime(pattern), count, ServerAmountFormatter::Format(payout * factor));
    }
    return text;
}

} // namespace

InfoPage::InfoPage(Node& page) {
    Node& grid = Slot::PayGrid(page, {272, 300});
    for (int id = 0; id < payingSymbols; ++id) {
        Label& pays = Slot::PayCard(grid, fmt::format("RuleSymbol{}", id), {fmt::format("symbol/{}", id)});
        pays.SetAlign(Align::Flush);
        pays.GetNode().Stretch(56, 144, 56, 12);
        payTexts.emplace_back(pays);
    }
    Slot::Paragraph(page, "Symbols pay from the leftmost reel along the 30 lines. Each pays the number shown times the "
                          "bet; tap a symbol on the reels to see that in money.");
    Slot::Heading(page, "FEATURES");
    Slot::Illustrated(page, "symbol/9",
                      "<b>Wild</b> stands in for every paying symbol. A line with wilds can be multiplied from 2x to "
                      "5x.");
    Slot::Illustrated(page, "symbol/10",
                      "<b>Scatter Wheels.</b> Three or more Scatter Wheels each spin a prize wheel of eight awards.");
    Slot::Illustrated(page, "symbol/11",
                      "<b>Ultra Slot.</b> Ultra symbols open a three-reel slot. Press Start to spin it: each reel "
                      "that lands on a coloured wheel wins that wheel's spin. Press Start again to spin the wheels, "
                      "then Take to collect.");
    Slot::Illustrated(page, "symbol/12", "<b>Jade Shrine</b> multiplies the wins of the lines that it stands on.");
}

void InfoPage::Update(const CloverHoardGameConfig& config) const {
    for (int id = 0; id < int(payTexts.size()); ++id)
        if (const CloverHoardSymbolInfo* symbol = Find(config, id))
            payTexts[id]->SetText(PayLines(*symbol, 1, "{0}     {1}"));
}

Slot::CardContent InfoPage::Describe(int symbolId, const CloverHoardGameConfig& config, double bet) const {
    static const std::map<int, std::string> fixed{
        {CloverHoardSymbolIds::Wild, "Substitutes for all Symbols except Scatter"},
        {CloverHoardSymbolIds::ScatterWheel, "3 or more, in any position, trigger the scatter wheel feature"},
        {CloverHoardSymbolIds::UltraWheel, "3 in any position on reels 2,3 and 4 trigger the ultra wheel bonus"},
        {CloverHoardSymbolIds::JadeShrine,
         "Multiplies wins by 5x when included, substitutes for all symbols except Scatter and Ultra"}};
    if (const auto found = fixed.find(symbolId); found != fixed.end()) return {.text = found->second, .isProse = true};
    const CloverHoardSymbolInfo* symbol = Find(config, symbolId);
    if (!symbol) return {};
    if (ToLower(symbol->group) == "special" || ContainsIgnoreCase(symbol->name, "wild") ||
        ContainsIgnoreCase(symbol->name, "scatter")) {
        // The server's words are shown as they stand, never read as markup.
        const std::string description = Trim(symbol->description);
        return {.text = EscapeMarkup(description), .isProse = true};
    }
    std::array<double, 3> pays{symbol->payout5x, symbol->payout4x, symbol->payout3x};
    if (pays == std::array<double, 3>{}) {
        if (symbol->multipliers.size() < 3) return {};
        pays = {symbol->multipliers[0], symbol->multipliers[1], symbol->multipliers[2]};
    }
    std::string text;
    for (int index = 0; index < 3; ++index)
        text += fmt::format("{}<color=#FFC700>X{}</color> {}", index ? "\n" : "", 5 - index,
                            ServerAmountFormatter::Format(pays[index] * std::max(bet, 0.0)));
    return {.text = text};
}

} // namespace Platform::Games::SL_VUNO
