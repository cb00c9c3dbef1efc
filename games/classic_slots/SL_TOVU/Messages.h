#pragma once

#include "kit/line_slot/Records.h"

namespace Platform::Games::SL_TOVU {

using namespace Kit;
using namespace Kit::LineSlot;

/// The faces as the server numbers them: the blank, five on the three symbol reels, six on the bonus reel.
enum SymbolId {
    blank,
    triple7,
    double7,
    single7,
    doubleBar,
    singleBar,
    times10,
    times5,
    times2,
    dollar2,
    dollar,
    respin
};
constexpr int faceCount = respin + 1;
constexpr int bonusReel = 3;

/// The range of respins that the respin face can give.
struct Respin {
    int min = 0;
    int max = 0;
};
RECORD(Respin, min, max)

/// What the mixed combinations pay, in bets.
struct AnyPayouts {
    double sevens = 0;
    double bars = 0;
    double defaults = 0;
};
RECORD(AnyPayouts, sevens, bars, defaults)

struct Features {
    Respin respin;
    AnyPayouts anyPayouts;
};
RECORD(Features, respin, anyPayouts)

/// A paytable entry, told by its name: three of a kind pay `payout` bets.
struct PaySymbol {
    int id = 0;
    std::string name;
    double payout = 0;
    std::string description;
};
RECORD(PaySymbol, id, name, payout, description)

/// The result's win; a spin that starts respins carries the win of the whole sequence.
struct Payload {
    double currentWinning = 0;
    bool isRespin = false;
    int respinCount = 0;
};
RECORD(Payload, currentWinning, isRespin, respinCount)

} // namespace Platform::Games::SL_TOVU
