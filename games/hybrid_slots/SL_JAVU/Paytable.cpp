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
    const auto found = config.sprites.find(symbolId);
    const std::optional<Cast> cast = found == config.sprites.end() ? std::nullopt : std::optional(found->second);
    if (cast == Cast::Santa)
        return {.text = "Substitutes for all symbols except the moon, and may expand over its reel.", .isProse = true};
    if (cast == Cast::Gift)
        return {.text = "Thrown by Santa's sleigh; substitutes for all symbols except the moon.", .isProse = true};
    if (cast == Cast::Moon) return {.text = "3 or more moons award free games.", .isProse = true};
    const Slot::SymbolInfo* symbol = config.common.FindSymbol(symbolId);
    if (!symbol) return {};
    return {.text = PayLines(*symbol, bet, "<color=#FFC700>X{0}</color>   {1}")};
}

} // namespace Platform::Games::SL_JAVU
