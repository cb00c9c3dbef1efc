#include "Paytable.h"

#include "kit/slot_client/InfoPage.h"

namespace Platform::Games::SL_JAVU {
namespace {

/// The paying symbols, from the highest.
constexpr std::array paying = {Cast::Deer, Cast::Bell, Cast::Candle, Cast::Cookie, Cast::Socks,
                               Cast::Ace,  Cast::King, Cast::Queen,  Cast::Jack,   Cast::Ten};

/// A line for each payout, from the longest run down; in `pattern` "{0}" is the run and "{1}" the amount.
std::string PayLines(const Slot::SymbolInfo& symbol, double factor, std::string_view pattern) {
    std::string text;
    int count = 5;
    for (const double multiplier : symbol.multipliers) {
        if (!text.empty()) text += '\n';
        text += fmt::format(fmt::runtime(pattern), count--, FormatNumber(factor * multiplier, "0.00"));
    }
    return text;
}

const Slot::SymbolInfo* SymbolOfCast(const JavuConfig& config, Cast cast) {
    for (const auto& [id, shown] : config.sprites)
        if (shown == cast) return config.common.FindSymbol(id);
    return nullptr;
}

} // namespace

Paytable::Paytable(Node& page) {
    Node& grid = Slot::PayGrid(page, {272, 300});
    for (const Cast cast : paying) {
        Label& pays = Slot::PayCard(grid, fmt::format("RuleSymbol{}", int(cast)), {PictureOf(cast)});
        pays.SetAlign(Align::Flush);
        pays.GetNode().Stretch(56, 144, 56, 12);
        ruleSymbolTexts.emplace(cast, pays);
    }
    linesText = Slot::Paragraph(page, "20 Lines pay from the leftmost reel. Amounts are shown at the current bet.");

    Slot::Heading(page, "FEATURES");
    Slot::Illustrated(page, PictureOf(Cast::Santa),
                      "<b>Santa is wild.</b> When he lands he may stand over his whole reel as an expanding wild.");
    Slot::Illustrated(page, PictureOf(Cast::Gift),
                      "<b>Extra Gift Wilds.</b> Santa's sleigh may cross the sky and throw gifts onto the reels; each "
                      "one that lands becomes a wild.");
    Slot::Illustrated(page, PictureOf(Cast::Moon),
                      "<b>Free Games.</b> Three or more moons award free games, played at the bet that won them. More "
                      "moons in free games add more.");
    Slot::Paragraph(page, "Big wins are celebrated in the base game at five and ten times the total bet.");
}

void Paytable::UpdateGameRulesDynamicTexts(const JavuConfig& config, double bet) const {
    for (const auto& [cast, text] : ruleSymbolTexts)
        if (const Slot::SymbolInfo* symbol = SymbolOfCast(config, cast); symbol && !symbol->multipliers.empty())
            text->SetText(PayLines(*symbol, bet, "{0}     {1}"));
    const std::string count = config.paysWays ? fmt::format("{} Ways", config.common.paylineCount)
                                              : fmt::format("{} Lines", config.common.paylineCount);
    linesText->SetText(count + " pay from the leftmost reel. Amounts are shown at the current bet.");
}

Slot::CardContent SetupCardContent(int symbolId, const JavuConfig& config, double bet) {
    static constexpr std::string_view giftInfoText = "Substitutes for\nall Symbols\nexcept\nScatters";
    static constexpr std::string_view scatterInfoText = "3 or more\nScatter\nSymbols\nActivate Free\nGames";
    const Slot::SymbolInfo* symbol = config.common.FindSymbol(symbolId);
    if (!symbol) {
        Log::Warning("[SymbolInfoCard] Symbol ID {0} was not found in the current game configuration.", symbolId);
        return {};
    }
    if (symbolId == config.expandingWildSymbolId || symbolId == config.giftSymbolId)
        return {.text = std::string(giftInfoText), .isProse = true};
    if (symbol->isScatter || symbolId == config.common.scatterSymbolId)
        return {.text = std::string(scatterInfoText), .isProse = true};
    if (symbol->isWild) return {.text = std::string(giftInfoText), .isProse = true};

    const auto counts = config.matchCounts.find(symbolId);
    const bool hasCounts = counts != config.matchCounts.end() && counts->second.size() == symbol->multipliers.size();
    const int reels = std::max(1, config.common.reelCount);
    const double stake = bet > 0 ? bet : 1;
    std::string text;
    for (int entry = 0; entry < int(symbol->multipliers.size()); ++entry) {
        const int run = hasCounts ? counts->second[entry] : std::max({reels - entry, symbol->minMatch, 1});
        const double amount = stake * symbol->multipliers[entry];
        if (!text.empty()) text += '\n';
        text += fmt::format("<color=#FFC700>X{0}</color>     {1}", run,
                            std::isfinite(amount) ? FormatNumber(amount, "0.00##############") : "0.00");
    }
    return {.text = text};
}

} // namespace Platform::Games::SL_JAVU
