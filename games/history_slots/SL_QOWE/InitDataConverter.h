#pragma once

#include "Messages.h"

namespace Platform::Games::SL_QOWE {

constexpr int driftstepWildId = 13;
constexpr int stackedWildId = 14;
/// Added to a wild that also counts as a bonus symbol, or as a jackpot symbol.
constexpr int bonusVariant = 1000;
constexpr int jackpotVariant = 2000;

struct Configuration {
    /// Its `creditDivisor` is unused: a spin costs the bet times the lines.
    Slot::GameConfig game;
    int bonusSymbolId = 12;
    int jackpotSymbolId = 11;
    WheelBonusConfig wheelBonus;
    /// By symbol id, what a symbol pays wherever it lands, for five, four and three of it in that order.
    std::map<int, std::vector<double>> scatterMultipliers;
};

/// A result with what only this game reads of it.
struct Outcome {
    Slot::SpinResult spin;
    std::optional<ServerFreeGameResult> freeGame;
    std::optional<ServerWheelBonusResult> wheelBonus;
    std::vector<std::vector<int>> driftstepWildPositions;
    std::vector<int> stackedWildReels;
};

/// Both throw for a message that lacks what the game cannot do without; what they can mend they log and mend.
namespace InitDataConverter {

Configuration ConvertToGameConfig(const InitData& init);
/// `currentBalance` is the one shown, the stake taken off: without a balance of its own the result adds its win to it.
Outcome ConvertServerResponseToSpinResult(const ServerSpinResponse& response, double currentBalance,
                                          const Configuration& config);
/// Rows of texts, a number or a wild's token each, become reels; `cellMetadata` ("row:column") overrides cells.
Matrix ConvertReelsToMatrix(const std::optional<Slot::ServerMatrix>& rows,
                            const std::optional<std::map<std::string, std::string>>& cellMetadata);
std::vector<WinLine> ConvertLineWins(const std::vector<ServerLineWin>& wins, const Slot::GameConfig& config);

} // namespace InitDataConverter
} // namespace Platform::Games::SL_QOWE
