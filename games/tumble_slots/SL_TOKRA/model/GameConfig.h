#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_TOKRA {

using namespace Kit;

/// The symbols as the client numbers them; the server's ids are mapped onto these.
enum class SymbolType : std::int32_t {
    Banana = 0,
    Grapes = 1,
    Watermelon = 2,
    Plum = 3,
    Apple = 4,
    BlueOval = 5,
    GreenPentagon = 6,
    PurpleSquare = 7,
    RedHeart = 8,
    /// The scatter: four or more on the dropped grid start free spins.
    Lollipop = 9,
    MultiplierBomb = 10,
};

constexpr int SymbolCount = 11;
std::string_view SymbolName(SymbolType symbol);

enum class GameState : std::int32_t {
    Initializing = 0,
    Idle = 1,
    Spinning = 2,
    DroppingInitial = 3,
    TumblingDown = 4,
    EvaluatingMultipliers = 5,
};

/// Three pay multipliers of the bet, lowest count tier first.
using PayTiers = std::array<float, 3>;
using Payouts = std::map<SymbolType, PayTiers>;

/// A grid of symbols, indexed [column][row]; row 0 is the lowest.
namespace GameConfig {
constexpr int COLUMNS = 6;
constexpr int ROWS = 5;
constexpr int TOTAL_CELLS = COLUMNS * ROWS;

/// Demonstration data kept with the configuration; the running game takes its bets and payouts from the server.
extern const std::vector<float> DefaultAvailableBets;
const Payouts& DemoPayouts();
/// The demonstration multiplier of the count's tier: 8-9, 10-11, 12+ (the scatter: 4, 5, 6+).
double GetPayoutMultiplier(SymbolType symbol, int count);
} // namespace GameConfig

using Grid = std::array<std::array<SymbolType, GameConfig::ROWS>, GameConfig::COLUMNS>;

} // namespace Platform::Games::SL_TOKRA
