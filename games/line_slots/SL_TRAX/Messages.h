#pragma once

#include "kit/audio/GameAudio.h"
#include "kit/line_slot/Records.h"
#include "kit/line_slot/SymbolCell.h"

namespace Platform::Games::SL_TRAX {

using namespace Kit;
using namespace Kit::LineSlot;

/// The prizes of the three joker wheels, Minor, Major and Grand, in total bets.
struct JokerSettings {
    std::vector<double> payout;
};
RECORD(JokerSettings, payout)

struct TraxFeatures {
    JokerSettings joker;
};
RECORD(TraxFeatures, joker)

/// Of the paytable, in symbol-id order: a symbol's pay in total bets, and the scatters' words.
struct PaySymbol {
    std::string name;
    double payout = 0;
    std::string description;
};
RECORD(PaySymbol, name, payout, description)

struct BoosterResponse {
    /// "NONE", "EXHAUSTIVE" for a spin on every multiplier of the list, or another kind for one spin.
    std::string type = "NONE";
    std::vector<int> multipliers;
};
RECORD(BoosterResponse, type, multipliers)

struct LevelUpResponse {
    bool isLevelUp = false;
    /// The symbol id that the result climbs to.
    int level = 0;
};
RECORD(LevelUpResponse, isLevelUp, level)

struct JokerResponse {
    bool isTriggered = false;
    /// What the wheels won; a first entry of 0 is nothing.
    std::vector<double> payout;
    /// The jokers that each wheel yields, 0 to 3.
    int blueRound = 0;
    int greenRound = 0;
    int redRound = 0;
};
RECORD(JokerResponse, isTriggered, payout, blueRound, greenRound, redRound)

/// A run of free spins, decided in full by the trigger: each spin's symbol, level-up and booster, and the count after
/// it. Purple adds the row of symbols to collect and its refills.
struct ScatterResponse {
    bool isTriggered = false;
    std::vector<int> symbols;
    double payout = 0;
    std::vector<LevelUpResponse> levelUp;
    std::vector<BoosterResponse> booster;
    std::vector<int> count;
    std::vector<std::vector<int>> topSymbols;
    std::vector<int> reTriggered;
};
RECORD(ScatterResponse, isTriggered, symbols, payout, levelUp, booster, count, topSymbols, reTriggered)

struct TraxPayload {
    double totalWin = 0;
    double totalPayout = 0;
    std::string freeSpinType = "NONE";
    int overallFreeSpins = 0;
    BoosterResponse boosterResponse;
    LevelUpResponse levelUpResponse;
    JokerResponse jokerResponse;
    ScatterResponse scatterBlueResponse;
    ScatterResponse scatterPurpleResponse;
};
RECORD(TraxPayload, totalWin, totalPayout, freeSpinType, overallFreeSpins, boosterResponse, levelUpResponse,
       jokerResponse, scatterBlueResponse, scatterPurpleResponse)

enum SymbolId { blank = 0 };

/// A win cut down to whole cents, as every final amount shows.
inline double Cents(double amount) { return std::floor(amount * 100 + 1e-7) / 100; }
inline std::string Money(double amount) { return FormatNumber(amount, "F3"); }

/// A panel fades in, shown first, or fades out and is hidden after.
void FadePanel(Node& panel, bool shown, float seconds);

} // namespace Platform::Games::SL_TRAX
