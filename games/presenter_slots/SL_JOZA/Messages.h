/*
 * Holds the shapes of the init, spin and gift-pick messages, each struct paired with a RECORD line
 * that names its fields. Defaults stand for plain numbers that are not given, while optionals let
 * the converters tell a missing part from a zero one and fall back or throw.
 */
#pragma once

#include "kit/presenter_slot/Records.h"

namespace Platform::Games::SL_JOZA {

using namespace Kit;
using Presenter::ScatterFeature, Presenter::WildSubstitution, Presenter::ServerUIData, Presenter::ServerLineWin,
    Presenter::ServerScatter, Presenter::ServerSymbolInfo;

// SetFreeGameRules takes these as award, retrigger, multiplier, which is not the order here. All
// three are ints, so a swap would compile unnoticed.
struct FreeGamesFeature {
    int spinsAwarded = 0;
    int winMultiplier = 0;
    int retriggerSpins = 0;
};
RECORD(FreeGamesFeature, spinsAwarded, winMultiplier, retriggerSpins)

struct GiftsFeature {
    // Empty rather than 0 when not given, since 0 is the wild's id and would pass for a sent one.
    std::optional<int> bonusSymbolId;
};
RECORD(GiftsFeature, bonusSymbolId)

struct ServerFeatures {
    std::optional<ScatterFeature> scatter;
    WildSubstitution wildSubstitution;
    FreeGamesFeature freeGames;
    GiftsFeature christmasGiftsBonus;
};
RECORD(ServerFeatures, scatter, wildSubstitution, freeGames, christmasGiftsBonus)

using InitData = Presenter::InitData<ServerFeatures>;

struct ServerGifts {
    bool triggered = false;
    int pickCount = 0;
    int giftCount = 0;
};
RECORD(ServerGifts, triggered, pickCount, giftCount)

struct ServerPayload {
    /// Row by row.
    std::optional<Slot::ServerMatrix> matrix;
    double winAmount = 0;
    /// The spin's whole win, which counts over `winAmount` when above 0.
    double totalWin = 0;
    /// Counts over the older `lineWins` when it has any.
    std::vector<ServerLineWin> paylineWins;
    std::vector<ServerLineWin> lineWins;
    int freeSpinsRemaining = 0;
    std::optional<ServerScatter> scatter;
    double gameWin = 0;
    double featureWin = 0;
    bool giftsBonusActive = false;
    std::optional<ServerGifts> christmasGifts;
};
RECORD(ServerPayload, matrix, winAmount, totalWin, paylineWins, lineWins, freeSpinsRemaining, scatter, gameWin,
       featureWin, giftsBonusActive, christmasGifts)

struct ServerSpinResponse {
    // Without a player or a valid balance in it, the new balance is worked out from the win.
    std::optional<Slot::ServerPlayer> player;
    std::optional<ServerPayload> payload;
    /// For a payload without them.
    std::optional<Slot::ServerMatrix> matrix;
    std::optional<ServerScatter> scatter;
};
RECORD(ServerSpinResponse, player, payload, matrix, scatter)

struct BonusResultData {
    // Starts at -1 because 0 is already the index of a gift.
    int giftIndex = -1;
    double prizeWin = 0;
    int picksMade = 0;
    // An absent list stays distinct from an empty one, and ReenableUnselectedButtons accepts
    // either.
    std::optional<std::vector<int>> selectedIndexes;
    bool isOver = false;
};
RECORD(BonusResultData, giftIndex, prizeWin, picksMade, selectedIndexes, isOver)

struct BonusResponse {
    std::optional<Slot::ServerPlayer> player;
    std::optional<BonusResultData> payload;
};
RECORD(BonusResponse, player, payload)

} // namespace Platform::Games::SL_JOZA
