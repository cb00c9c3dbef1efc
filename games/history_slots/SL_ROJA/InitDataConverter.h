#pragma once

#include "Messages.h"

namespace Platform::Games::SL_ROJA {

constexpr int reelCount = 5;
constexpr int rowCount = 4;
/// Ids 0 to 10 are the regular symbols.
constexpr int regularSymbolCount = 11;
constexpr int wildId = 11;
constexpr int scatterId = 12;
constexpr int wild2xId = 13;
constexpr int wild3xId = 14;
constexpr int wild5xId = 15;
constexpr int symbolCount = 16;

bool IsWild(int symbolId);

/// What the init says beyond the common configuration.
struct FeatureConfig {
    bool buyFeatureEnabled = false;
    double buyFeatureCostMultiplier = 0;
    /// The stake is the bet value times this; it is also the common configuration's `creditDivisor`.
    int betMultiplier = 100;
    int maxWinMultiplier = 10000;
    int minWinMultiplier = 10;
    int initialFreeSpins = 8;
    std::optional<ExtraSpinsData> extraSpinsData;
};

struct Configuration {
    Slot::GameConfig game;
    FeatureConfig features;
};

/// Star scatters that landed during free spins and added spins.
struct OverlayScatterData {
    int count = 0;
    int extraSpins = 0;
    /// [row, column] pairs, as the server sent them.
    std::vector<std::vector<int>> positions;
};

/// A result with what only this game reads of it.
struct Outcome {
    Slot::SpinResult spin;
    /// "row_column" to the multiplier: the sticky wilds of the next spins. None leaves the last ones in force.
    std::optional<std::map<std::string, int>> stickyWilds;
    std::optional<OverlayScatterData> overlayScatter;
    bool isBought = false;
};

/// Both throw for a message that lacks what the game cannot do without; what they can mend they log and mend.
namespace InitDataConverter {

Configuration ConvertToGameConfig(const InitData& init);
/// `currentBalance` is the one shown, from which the stake is already taken.
Outcome ConvertServerResponseToSpinResult(const ServerSpinResponse& response, double currentBalance,
                                          const Slot::GameConfig& config);
/// The server's rows become reels; wild cells with a multiplier show its wild.
Matrix ConvertReelsToMatrix(const std::optional<Slot::ServerMatrix>& rows, const std::vector<ServerWinLine>& lines,
                            const std::optional<std::map<std::string, int>>& stickyWilds,
                            const Slot::GameConfig& config);
std::vector<WinLine> ConvertWinningLines(const std::vector<ServerWinLine>& lines, const Slot::GameConfig& config);
/// 2, 3 and 5 have wilds of their own; any other multiplier shows the plain wild.
int GetWildSymbolIdForMultiplier(int multiplier);

} // namespace InitDataConverter
} // namespace Platform::Games::SL_ROJA
