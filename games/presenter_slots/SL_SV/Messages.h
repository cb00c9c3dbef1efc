/*
 * Describes the init and spin messages as plain structs, each followed by a RECORD line that lists
 * its fields for reading them from Json. InitData and ServerSpinResponse are the two whole
 * messages, and the other structs are nested in them. Symbol ids arrive in the server's numbering
 * and are translated by GameManager after reading. An optional field keeps "not sent" apart from
 * 0, which the readers treat differently in places.
 */
#pragma once

#include "kit/presenter_slot/Records.h"

namespace Platform::Games::SL_SV {

using namespace Kit;
using Presenter::ServerSymbolInfo, Presenter::ServerUIData;

struct MysteryRevealFeature {
    bool enabled = false;
};
// The list repeats the struct's fields by name, so the two must be changed together.
RECORD(MysteryRevealFeature, enabled)

struct BluePigFeature {
    int defaultMeter = 0;
    int maxMeter = 0;
};
RECORD(BluePigFeature, defaultMeter, maxMeter)

struct YellowPigFeature {
    int freeSpinsCount = 0;
    /// The holes of each tier's panel, by tier name.
    std::map<std::string, int> jackpotLevels;
    std::map<std::string, double> defaultJackpotMultipliers;
};
RECORD(YellowPigFeature, freeSpinsCount, jackpotLevels, defaultJackpotMultipliers)

struct RedPigFeature {
    int defaultWilds = 0;
    int maxMeter = 0;
    int freeSpinsCount = 0;
    std::vector<int> wildCountBuckets;
};
RECORD(RedPigFeature, defaultWilds, maxMeter, freeSpinsCount, wildCountBuckets)

struct ServerMeters {
    int blue = 0;
    int red = 0;
    /// Jackpot multipliers by tier name, as the server writes them.
    std::map<std::string, double> yellow;
};
RECORD(ServerMeters, blue, red, yellow)

struct ServerFeatures {
    MysteryRevealFeature mysteryReveal;
    BluePigFeature bluePig;
    YellowPigFeature yellowPig;
    RedPigFeature redPig;
    int minMatchCount = 0;
    /// One text or a list of them.
    Json activeFeature;
    int freeSpinsRemaining = 0;
    std::optional<ServerMeters> meters;
};
RECORD(ServerFeatures, mysteryReveal, bluePig, yellowPig, redPig, minMatchCount, activeFeature, freeSpinsRemaining,
       meters)

struct InitData {
    std::string id = "initData";
    Slot::ServerGameData gameData;
    std::optional<ServerFeatures> features;
    ServerUIData uiData;
    // ReadInit refuses a message without a player; a player without a balance starts at 0.
    std::optional<Slot::ServerPlayer> player;
};
RECORD(InitData, id, gameData, features, uiData, player)

struct ServerLineWin {
    int lineIndex = 0;
    int symbolId = 0;
    std::string symbolName;
    int matchCount = 0;
    double payout = 0;
    // The amount shown for the line; payout above is not used for it.
    double winAmount = 0;
    /// "row,col" texts.
    std::vector<std::string> positions;
};
RECORD(ServerLineWin, lineIndex, symbolId, symbolName, matchCount, payout, winAmount, positions)

struct ServerCoinOverlay {
    /// [row, col]
    std::vector<int> position;
    // Read only if coinId is no known coin.
    std::string coin;
    int coinId = 0;
    // "added_to_meter" or "triggered", in any letter case. Left empty on one coin, it makes the
    // plans of all the answer's coins come from the difference in the meters instead.
    std::string action;
    // The blue or red meter's whole value after this coin, not a step.
    std::optional<int> meterValueAfter;
    std::string addedToJackpot;
    // A step on top of the tier's multiplier so far, unlike meterValueAfter; a missing one counts
    // as 0.
    std::optional<double> jackpotMultiplierAdded;
};
RECORD(ServerCoinOverlay, position, coin, coinId, action, meterValueAfter, addedToJackpot, jackpotMultiplierAdded)

struct ServerJackpotWin {
    int symbolId = 0;
    std::string symbolName;
    double winAmount = 0;
    std::vector<int> position;
};
RECORD(ServerJackpotWin, symbolId, symbolName, winAmount, position)

struct ServerMysteryReveal {
    std::vector<int> position;
    int revealedSymbolId = 0;
    std::string revealedSymbolName;
};
RECORD(ServerMysteryReveal, position, revealedSymbolId, revealedSymbolName)

struct ServerPayload {
    double winAmount = 0;
    std::vector<ServerLineWin> lineWins;
    std::vector<ServerMysteryReveal> mysteryReveals;
    std::vector<ServerCoinOverlay> coinOverlays;
    std::vector<ServerJackpotWin> jackpotWin;
    // Told apart by how they begin: "blue", "yellow" or "red".
    std::vector<std::string> triggeredFeatures;
    Json activeFeature;
    std::optional<int> freeSpinsRemaining;
    std::map<std::string, int> yellowFSCollections;
    // Without it, coin plans worked out from the meters' difference move nothing.
    std::optional<ServerMeters> meters;
};
RECORD(ServerPayload, winAmount, lineWins, mysteryReveals, coinOverlays, jackpotWin, triggeredFeatures, activeFeature,
       freeSpinsRemaining, yellowFSCollections, meters)

struct ServerSpinResponse {
    std::string id = "ResultData";
    bool success = false;
    std::optional<Slot::ServerMatrix> matrix;
    std::optional<Slot::ServerPlayer> player;
    std::optional<ServerPayload> payload;
};
RECORD(ServerSpinResponse, id, success, matrix, player, payload)

} // namespace Platform::Games::SL_SV
