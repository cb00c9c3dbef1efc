#pragma once

#include "kit/line_slot/Records.h"
#include "kit/line_slot/SymbolCell.h"

namespace Platform::Games::SL_ROMIX {

using namespace Kit;
using namespace Kit::LineSlot;

struct SpecialPrize {
    int prize = 0;
    int extraShots = 0;
};
RECORD(SpecialPrize, prize, extraShots)

/// The board's prizes, in line bets: the normal UFOs', the chute's marbles' and the special UFOs'.
struct PinballConfig {
    std::vector<int> prizes;
    std::vector<int> chutePrizes;
    std::vector<SpecialPrize> specialPrizes;
};
RECORD(PinballConfig, prizes, chutePrizes, specialPrizes)

/// What the init says beside the template's. The total bet is the line bet times `baseCoinValue`.
struct RomixFeatures {
    double baseCoinValue = 1;
    PinballConfig pinball;
    /// "sevens", "bars" and "defaults" (or "default"), in line bets.
    Json anyPayouts;
};
RECORD(RomixFeatures, baseCoinValue, pinball, anyPayouts)

/// Of the paytable: each symbol's pay.
struct PaySymbol {
    int id = 0;
    double payout = 0;
};
RECORD(PaySymbol, id, payout)

struct WinningLine {
    int lineIndex = 0;
    double payout = 0;
    /// Only their number counts: the reels from the left that the win covers.
    std::vector<Json> positions;
};
RECORD(WinningLine, lineIndex, payout, positions)

struct PinballTriggerInfo {
    bool triggered = false;
    int shotsRemaining = 0;
};
RECORD(PinballTriggerInfo, triggered, shotsRemaining)

struct ResultFeatures {
    PinballTriggerInfo pinball;
};
RECORD(ResultFeatures, pinball)

/// A spin's answer: five rows of three symbol ids as texts, the edge rows around the three that pay.
struct SpinAnswer {
    std::vector<std::vector<std::string>> reels;
    std::vector<WinningLine> winningLines;
    double totalWin = 0;
    ResultFeatures features;
};
RECORD(SpinAnswer, reels, winningLines, totalWin, features)

struct BonusState {
    int shotsRemaining = 0;
    double totalBonusWin = 0;
};
RECORD(BonusState, shotsRemaining, totalBonusWin)

/// A shot's answer: the chute's marble, or the UFO of that prize, and the bonus as it stands after it.
struct ShotPayload {
    bool isChute = false;
    bool isSpecial = false;
    int selectedIndex = 0;
    bool isOver = false;
    BonusState bonusState;
};
RECORD(ShotPayload, isChute, isSpecial, selectedIndex, isOver, bonusState)

} // namespace Platform::Games::SL_ROMIX
