#include "kit/presenter_slot/Records.h"

#include "kit/session/Answer.h"

namespace Kit::Presenter {

Slot::GameConfig ConvertToGameConfig(const Slot::ServerGameData& gameData, const ServerUIData& uiData,
                                     const ScatterFeature& scatter, const WildSubstitution& wilds, int wildId,
                                     int scatterId, const DefaultPayouts& defaultPayouts) {
    Expect(!gameData.bets.empty(), "a bet");
    Expect(!uiData.paylines.symbols.empty(), "symbols");
    Slot::GameConfig config;
    config.reelCount = 5;
    config.rowCount = 3;
    config.paylines = gameData.lines;
    config.paylineCount = gameData.lines.empty() ? 20 : int(gameData.lines.size());
    config.availableBets = gameData.bets;
    config.creditDivisor = Slot::FirstPositive({gameData.creditDivisor, double(config.paylineCount), 20});
    config.wildSymbolId = wilds.wildSymbolIds.empty() ? wildId : wilds.wildSymbolIds[0];
    config.scatterSymbolId = scatter.scatterSymbolId.value_or(scatterId);
    for (const ServerSymbolInfo& symbol : uiData.paylines.symbols) {
        std::vector<std::pair<int, double>> runs;
        for (const auto& [key, value] : symbol.payout.Members()) {
            const std::optional<int> count = ParseInt(key);
            if (!count) {
                Log::Error("[InitDataConverter] Symbol '{}' has a non-numeric payout key '{}'.", symbol.name, key);
                continue;
            }
            if (const std::optional<double> pays = value.ToDouble(); pays && *pays > 0)
                runs.emplace_back(*count, *pays);
        }
        if (symbol.payout.Members().empty())
            if (const auto own = defaultPayouts.find(symbol.id); own != defaultPayouts.end()) runs = own->second;
        std::ranges::sort(runs, std::greater<>(), &std::pair<int, double>::first);
        Slot::SymbolInfo info{.id = symbol.id,
                              .name = symbol.name,
                              .isWild = symbol.id == config.wildSymbolId,
                              .isScatter = symbol.id == config.scatterSymbolId};
        for (const auto& [count, pays] : runs) info.multipliers.push_back(pays);
        if (!runs.empty()) info.minMatch = runs.back().first;
        config.symbols.push_back(std::move(info));
    }
    return config;
}

std::vector<WinLine> ConvertLineWins(const std::vector<ServerLineWin>& wins, int reelCount) {
    std::vector<WinLine> lines;
    for (const ServerLineWin& line : wins)
        lines.push_back({.lineId = line.lineIndex,
                         .symbolId = line.symbolId,
                         .positions = Slot::FlatPositions(line.matchedPositions, reelCount),
                         .winAmount = line.winInCash});
    return lines;
}

Slot::CardContent DescribeSymbol(const Slot::GameConfig& config, int symbolId, int bonusSymbolId,
                                 std::string_view description, double bet, const SymbolCardTexts& texts) {
    const Slot::SymbolInfo* symbol = config.FindSymbol(symbolId);
    const std::string name = symbol ? ToLower(symbol->name) : std::string();
    const auto rule = [&](const std::string& text) -> Slot::CardContent {
        return {.text = EscapeMarkup(description.empty() ? std::string_view(text) : description), .isProse = true};
    };
    if (symbolId == (config.wildSymbolId >= 0 ? config.wildSymbolId : 0) || (symbol && symbol->isWild) ||
        Contains(name, "wild"))
        return rule(texts.wild);
    if (symbolId == (config.scatterSymbolId >= 0 ? config.scatterSymbolId : 1) || (symbol && symbol->isScatter) ||
        Contains(name, "scatter"))
        return rule(texts.scatter);
    if (symbolId == (bonusSymbolId >= 0 ? bonusSymbolId : 2) || Contains(name, "bonus")) return rule(texts.bonus);
    if (!symbol || symbol->multipliers.empty()) {
        if (description.empty() || description == "High value symbol.") return {};
        return {.text = EscapeMarkup(description), .isProse = true};
    }
    std::string text;
    int count = 5;
    for (const double multiplier : symbol->multipliers) {
        if (!text.empty()) text += '\n';
        text += fmt::format("<color=#FFC700>X{}</color>   {}", count--, FormatNumber(multiplier * bet, "0.00"));
    }
    return {.text = std::move(text)};
}

} // namespace Kit::Presenter
