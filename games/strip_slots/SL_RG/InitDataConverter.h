#pragma once

#include "Messages.h"

namespace Platform::Games::SL_RG {

/// The symbols that land only where the server puts them.
constexpr int RGBonusSymbolId = 12;
constexpr int RGInfernoSymbolId = 13;

/// The init, with what this game adds to the template's configuration.
struct GameConfig : Slot::GameConfig {
    /// The highest id that may stand on a reel where no result shows.
    static constexpr int RGLastReelFillerSymbolId = 8;

    /// A random entry of the fillers; 0 without a configuration or fillers.
    static int PickReelFillerSymbolId(const GameConfig* config);

    /// The ids up to `RGLastReelFillerSymbolId` of the symbol table, in its order.
    std::vector<int> reelFillerSymbolIds;
    std::vector<SlotJackpotTier> jackpotTiers;
    /// -1 when the table has none.
    int bonusSymbolId = -1;
    /// What the bet is multiplied by to give the stake; 0 means the usual 25.
    double totalBetMultiplier = 0;
};

struct JackpotBonusData {
    bool isTriggered = false;
    int scatterCount = 0;
    int tier = 0;
    std::string tierName;
    double multiplier = 0;
    double tierPayout = 0;
    double totalWon = 0;
};

/// A result, with what the template's record does not carry.
struct SpinResult : Slot::SpinResult {
    bool isFreeSpin = false;
    double linesWinAmount = 0;
    /// Also when it was not triggered.
    std::optional<JackpotBonusData> jackpotBonusData;
    /// The triggering symbols' own win.
    double scatterWin = 0;
};

namespace InitDataConverter {

/// Throws without the game data, the symbol table or the player.
GameConfig ConvertToGameConfig(const InitData& init);
/// Rows of texts into reels of ids; no rows, a short row or a text that is no id fails the round.
Matrix ConvertMatrixToReels(const std::optional<Slot::ServerMatrix>& serverMatrix);
/// Drops the wins whose symbol is no number or that keep no cell on the matrix.
std::vector<WinLine> ConvertLineWins(const std::vector<ServerLineWin>& serverLineWins, const Matrix& reelMatrix);
/// Throws without a payload. `inFreeSpins` says whether a free-spin round runs on the client.
SpinResult ConvertServerResponseToSpinResult(const ServerSpinResponse& response, double currentBalance,
                                             const GameConfig& config, bool inFreeSpins);

} // namespace InitDataConverter
} // namespace Platform::Games::SL_RG
