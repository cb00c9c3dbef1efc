#pragma once

#include "kit/classic_slot/Outcome.h"
#include "kit/slot_client/ThreeReelRecords.h"

namespace Platform::Games::SL_NOXA {

using namespace Kit;
using namespace Kit::Classic;

/// A combination that pays a multiple of the bet.
struct SymbolCombinationFeature {
    bool enabled = false;
    double payout = 0;
    std::vector<std::string> symbols;
};
RECORD(SymbolCombinationFeature, enabled, payout, symbols)

struct ToggleFeature {
    bool enabled = false;
};
RECORD(ToggleFeature, enabled)

struct MultiplierOnlyWinFeature {
    bool enabled = false;
    int maxMultiplierSymbols = 0;
    int minMultiplierSymbols = 0;
};
RECORD(MultiplierOnlyWinFeature, enabled, maxMultiplierSymbols, minMultiplierSymbols)

struct MultiplierJackpotCombination {
    double payout = 0;
    std::vector<std::string> symbols;
};
RECORD(MultiplierJackpotCombination, payout, symbols)

struct MultiplierJackpotsFeature {
    bool enabled = false;
    std::vector<MultiplierJackpotCombination> combinations;
};
RECORD(MultiplierJackpotsFeature, enabled, combinations)

/// The server evaluates all of them; the client only names the payouts of the first three.
struct ServerFeatures : Slot::ThreeReel::ServerFeatures {
    std::optional<SymbolCombinationFeature> anyBars, barWhite7, mixedSevens;
    ToggleFeature multiplierWild;
    MultiplierOnlyWinFeature multiplierOnlyWin;
    MultiplierJackpotsFeature multiplierJackpots;
};
DERIVED_RECORD(ServerFeatures, Slot::ThreeReel::ServerFeatures, anyBars, barWhite7, mixedSevens, multiplierWild,
               multiplierOnlyWin, multiplierJackpots)

using InitData = Slot::ThreeReel::InitData<ServerFeatures>;

/// The symbol is a number or a text that holds one.
struct ServerWinLine : Slot::ThreeReel::ServerLine {
    int Symbol() const { return (symbolId.IsNumber() ? symbolId.ToInt() : ParseInt(symbolId.AsString())).value_or(0); }
    double Win() const { return payout > 0 ? payout : winAmount; }

    Json symbolId;
};
DERIVED_RECORD(ServerWinLine, Slot::ThreeReel::ServerLine, symbolId)

struct ServerPayload : Slot::ThreeReel::ServerPayload {
    std::vector<ServerWinLine> winningLines;
    bool isRoundOver = false;
};
DERIVED_RECORD(ServerPayload, Slot::ThreeReel::ServerPayload, winningLines, isRoundOver)

using ServerSpinResponse = Slot::ThreeReel::ServerSpinResponse<ServerPayload>;

// What the rest of the game reads.

/// What makes a symbol wild on this server: a multiplier, and a text of its own.
struct Wild {
    int multiplier = 1;
    std::string description;
};

struct GameConfig : Slot::GameConfig {
    /// By id; a symbol that the server gives multipliers is wild.
    std::map<int, Wild> wilds;
    /// Without the init's symbol table, the pictures that the reels draw.
    int symbolCount = 12;
    std::optional<ServerFeatures> features;
};

} // namespace Platform::Games::SL_NOXA
