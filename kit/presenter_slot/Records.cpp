#include "kit/presenter_slot/Records.h"

#include "kit/session/Answer.h"

namespace Kit::Presenter {

Slot::GameConfig ConvertToGameConfig(const Slot::ServerGameData& gameData, const ServerUIData& uiData,
                                     const ScatterFeature& scatter, const WildSubstitution& wilds, int wildId,
                                     int scatterId) {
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
        std::vector<double> payouts;
        for (const char* count : {"5", "4", "3"})
            if (const std::optional<double> pays = symbol.payout[count].ToDouble(); pays && *pays > 0)
                payouts.push_back(*pays);
        config.symbols.push_back({.id = symbol.id,
                                  .name = symbol.name,
                                  .multipliers = std::move(payouts),
                                  .isWild = symbol.id == config.wildSymbolId,
                                  .isScatter = symbol.id == config.scatterSymbolId});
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

Slot::CardContent DescribeSymbol(const Slot::SymbolInfo* symbol, std::string_view description, double bet) {
    if (!symbol) return {};
    if (symbol->multipliers.empty()) return {.text = EscapeMarkup(description), .isProse = true};
    std::string text;
    int count = 5;
    for (const double multiplier : symbol->multipliers) {
        if (!text.empty()) text += '\n';
        text += fmt::format("<color=#FFC700>X{}</color>   {}", count--, FormatNumber(multiplier * bet, "0.###"));
    }
    return {.text = std::move(text)};
}

} // namespace Kit::Presenter
