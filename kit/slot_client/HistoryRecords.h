#pragma once

// The init and the result of the servers of the slots with a bet history, as each of them frames them, and the reading
// that their converters share: the grid from the server's rows, a pay line's cells, the balance after a spin. A game's
// records give its features, its symbol table and its payload; its converter calls these and reads what is its own.
//
//     using InitData = Slot::History::InitData<ServerFeatures, ServerUIData>;
//     using ServerSpinResponse = Slot::History::GridSpinResponse<ServerPayload, ServerFeaturesResult>;

#include "kit/slot_client/Records.h"

namespace Kit::Slot::History {

struct ServerGameData {
    /// Each pay line gives, reel by reel, the row that it passes.
    std::optional<std::vector<std::vector<int>>> lines;
    std::vector<double> bets;
    /// The count of pay lines, which a server gives beside its lines or in their place.
    int totalLines = 0;
};
RECORD(ServerGameData, lines, bets, totalLines)

/// "game:init", any part of which may be missing: a converter refuses one without what its game cannot do without.
template <class Features, class UIData> struct InitData {
    std::optional<ServerGameData> gameData;
    std::optional<Features> features;
    std::optional<UIData> uiData;
    std::optional<ServerPlayer> player;
    RECORD_INSIDE(InitData, (), gameData, features, uiData, player)
};

/// "result", around a server's own payload and features; a server whose features the game does not read leaves them
/// as they came.
template <class Payload, class Features = Json> struct ServerSpinResponse {
    ServerPlayer player;
    std::optional<Payload> payload;
    std::optional<Features> features;
    RECORD_INSIDE(ServerSpinResponse, (), player, payload, features)
};

/// The same, for a server that writes the grid beside the payload.
template <class Payload, class Features = Json> struct GridSpinResponse : ServerSpinResponse<Payload, Features> {
    using Response = ServerSpinResponse<Payload, Features>;
    std::optional<ServerMatrix> matrix;
    RECORD_INSIDE(GridSpinResponse, (Response), matrix)
};

/// The balance and the configuration of an init whose converter has checked that it has a player.
template <class Features, class UIData> GameInit ToGameInit(const InitData<Features, UIData>& init, GameConfig config) {
    return {std::move(config), init.player->balance.value_or(0)};
}

/// A cell's text as a symbol id; none for a text that names no symbol.
using CellReader = std::function<std::optional<int>(const std::string&)>;

/// The number of rows of a grid, as a wrong count is told: empty for a grid that is missing.
std::string RowCountOf(const std::optional<ServerMatrix>& rows);
/// `reelCount` reels of `rowCount` zeros: the grid of a result whose rows cannot be read.
Matrix ZeroGrid(int reelCount, int rowCount);
/// The server's rows, top to bottom, of as many rows as `rowCount`, become `reelCount` reels. A row too short for a
/// reel gives 0 there, and so does a text that `read` cannot read, each logged; a row's texts past the last reel are
/// not read.
Matrix ReadGrid(const ServerMatrix& rows, int reelCount, int rowCount, const CellReader& read = {});

/// The cells of pay line `lineIndex` on `reels`, each its row × the configuration's reels + the reel, in that order;
/// a reel that the line does not reach, or a line that the configuration lacks, adds none.
std::vector<int> LineCells(const GameConfig& config, int lineIndex, const std::vector<int>& reels);
/// For a line win that came without its cells: the warning, and the line's cells on its first `matchCount` reels.
std::vector<int> CellsFromPayline(const GameConfig& config, int lineIndex, int matchCount);

/// The server's balance after the spin; without one, `currentBalance` (the one shown, from which the stake is already
/// taken) plus the win.
double BalanceAfter(const ServerPlayer& player, double currentBalance, double win);

} // namespace Kit::Slot::History
