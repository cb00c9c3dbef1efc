/*
 * Declares the records that the init and a spin's answer are read into, and the plainer values
 * that the game makes of them. RECORD names the fields of a server struct, while Roles,
 * FreeGameData and HoldAndSpinData carry no such list. What an answer may leave out is optional,
 * so code that reads it has to test it first.
 */
#pragma once

#include "kit/buffer_reels/Records.h"
#include "kit/classic_slot/LineRecords.h"

namespace Platform::Games::SL_MIXO {

using namespace Kit;

// The init

struct ServerSymbolInfo {
    int id = 0;
    std::string name;
    std::string displayName;
    std::vector<double> multiplier;
    std::vector<double> scatterMultiplier;
    bool isSpecialSymbol = false;
};
RECORD(ServerSymbolInfo, id, name, displayName, multiplier, scatterMultiplier, isSpecialSymbol)

using Kit::Classic::ServerGameData;

struct InitData {
    std::optional<ServerGameData> gameData;
    BufferRow::ServerUIData<ServerSymbolInfo> uiData;
    std::optional<Slot::ServerPlayer> player;
    JackpotData jackpotData;
};
RECORD(InitData, gameData, uiData, player, jackpotData)

// A spin's result

struct ServerLineWin {
    int lineIndex = 0;
    std::optional<std::vector<int>> positions;
    double win = 0;
};
RECORD(ServerLineWin, lineIndex, positions, win)

struct ServerPayload {
    double currentWinning = 0;
    // An element can be empty as well as the whole list, so test each one before taking its line
    // or win.
    std::vector<std::optional<ServerLineWin>> lineWins;
    /// In the answer's order: of two keys for one cell, the later holds.
    OrderedMap<std::string, double> orbPrizeMap;
};
RECORD(ServerPayload, currentWinning, lineWins, orbPrizeMap)

struct ServerFreeGameResult {
    bool isFreeGame = false;
    int freeGameCount = 0;
    bool freeGameAdded = false;
    double totalRoundWin = 0;
};
RECORD(ServerFreeGameResult, isFreeGame, freeGameCount, freeGameAdded, totalRoundWin)

struct ServerHoldAndSpinResult {
    bool active = false, triggered = false;
    int spinsRemaining = 0;
    double totalOrbPayout = 0;
};
RECORD(ServerHoldAndSpinResult, active, triggered, spinsRemaining, totalOrbPayout)

struct ServerResultFeatures {
    // An empty value means that the answer had no such part, which differs from a part whose flags
    // are all false.
    std::optional<ServerFreeGameResult> freeGame;
    std::optional<ServerHoldAndSpinResult> holdAndSpin;
};
RECORD(ServerResultFeatures, freeGame, holdAndSpin)

struct ServerSpinResponse {
    std::optional<Slot::ServerMatrix> matrix;
    std::optional<ServerPayload> payload;
    std::optional<ServerResultFeatures> features;
    Slot::ServerPlayer player;
    OrderedMap<std::string, std::string> cellMetadata;
};
RECORD(ServerSpinResponse, matrix, payload, features, player, cellMetadata)

// What the game makes of them

struct Roles {
    // Symbol ids count from 0, so -1 marks a role that no symbol has and matches no id in a
    // search.
    int wild = -1, scatter = -1, orb = -1, mystery = -1;
};

struct FreeGameData {
    bool isFreeGame = false;
    int spinsRemaining = 0;
    /// Free games were added by this spin.
    bool spinsAwarded = false;
    double roundWin = 0;
};

struct HoldAndSpinData {
    bool active = false, triggered = false;
    int spinsRemaining = 0;
    double roundWin = 0;
    /// By flat position.
    std::map<int, double> orbPrizes;
};

} // namespace Platform::Games::SL_MIXO
