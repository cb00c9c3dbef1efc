#pragma once

// The parts of the presenter-style init and result that these games share, and what the client makes of them.

#include "kit/slot_client/Records.h"
#include "kit/slot_client/SymbolInfoCard.h"

namespace Kit::Presenter {

struct ScatterFeature {
    std::optional<int> scatterSymbolId;
};
RECORD(ScatterFeature, scatterSymbolId)

struct WildSubstitution {
    std::vector<int> wildSymbolIds;
};
RECORD(WildSubstitution, wildSymbolIds)

struct ServerSymbolInfo {
    int id = 0;
    std::string name;
    std::string description;
    /// By count: {"3": ..., "4": ..., "5": ...}.
    Json payout;
};
RECORD(ServerSymbolInfo, id, name, description, payout)

struct PaylineData {
    std::vector<ServerSymbolInfo> symbols;
};
RECORD(PaylineData, symbols)

struct ServerUIData {
    PaylineData paylines;
};
RECORD(ServerUIData, paylines)

struct ServerLineWin {
    int lineIndex = 0;
    int symbolId = 0;
    int matchCount = 0;
    double winInCash = 0;
    /// Flat positions, row by row from the top left.
    Json matchedPositions;
};
RECORD(ServerLineWin, lineIndex, symbolId, matchCount, winInCash, matchedPositions)

struct ServerScatter {
    bool freeGamesTriggered = false;
    int spinsAwarded = 0;
};
RECORD(ServerScatter, freeGamesTriggered, spinsAwarded)

/// A game's own pays, by symbol id, for a symbol that the init gives none: by run, the longest first.
using DefaultPayouts = std::map<int, std::vector<std::pair<int, double>>>;

/// Five reels of three rows. The stake's factor is the credit divisor, else the lines, else 20; the wild and the
/// scatter are the features' when they name them. A symbol's pays are those of the init, by run, the longest first,
/// else the game's own. Throws without a bet or a symbol.
Slot::GameConfig ConvertToGameConfig(const Slot::ServerGameData& gameData, const ServerUIData& uiData,
                                     const ScatterFeature& scatter, const WildSubstitution& wilds, int wildId,
                                     int scatterId, const DefaultPayouts& defaultPayouts = {});
std::vector<WinLine> ConvertLineWins(const std::vector<ServerLineWin>& wins, int reelCount);

/// What the symbol card says of the wild, the scatter and the bonus when the server gives no description.
struct SymbolCardTexts {
    std::string wild, scatter, bonus;
};

/// The symbol card's content. The wild, the scatter and the bonus (by id, by the init's marks, or by a name that says
/// so) have the server's description, else the game's rule text. Any other symbol lists what each run pays at the
/// bet, the longest first; one without pays has its description, but none for the placeholder "High value symbol.".
/// A server's text shows as it stands.
Slot::CardContent DescribeSymbol(const Slot::GameConfig& config, int symbolId, int bonusSymbolId,
                                 std::string_view description, double bet, const SymbolCardTexts& texts);

} // namespace Kit::Presenter
