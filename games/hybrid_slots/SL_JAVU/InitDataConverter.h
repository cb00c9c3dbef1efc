#pragma once

#include "Messages.h"
#include "kit/slot_client/SymbolNames.h"
#include "kit/widgets/SpriteNumberFormatter.h"

namespace Platform::Games::SL_JAVU {

/// The expanding Santa is always id 0.
constexpr int santaId = 0;

/// A name without blanks or signs, in lower case: "Milk Cookie" is "milkcookie".
using Kit::Slot::NormalizeSymbolName;
/// The most digits after the point that an amount is written with.
constexpr int mostAmountDecimals = 16;
/// The game's cast, in the order of the bundle's "symbol/N" pictures.
enum class Cast { Ten, Ace, Bell, Candle, Cookie, Deer, Gift, Jack, King, Moon, Queen, Santa, Socks };
/// Who a normalised name stands for, if anyone of the cast.
std::optional<Cast> CastOfName(std::string_view normalized);
/// "symbol/N".
std::string PictureOf(Cast cast);

/// The game's part of a result, beside what the common round needs.
struct Extras {
    /// The columns that Santa fills.
    std::vector<int> expandedWilds;
    /// Flat positions of the gifts, with what the reels show there before a gift lands.
    std::vector<std::pair<int, int>> gifts;
    std::vector<int> scatterPositions;
    /// What the moons pay, and whether they say they triggered.
    double scatterWin = 0;
    bool scatterTriggered = false;
    bool awardsFreeGames = false;
    int spinsAwarded = 0;
    /// The free games that this round's moons won, within free games too.
    int spinsWon = 0;
    double totalFreeGamesWin = 0;
    /// The digits after the point with which the server wrote the win.
    int winDecimals = 0;
    double totalMultiplier = 0;
};

/// What the init gives beyond the common configuration.
struct JavuConfig {
    Slot::GameConfig common;
    int expandingWildSymbolId = santaId;
    int giftSymbolId = 1;
    std::vector<int> wildSymbolIds;
    /// Every symbol id and whom it shows.
    std::map<int, Cast> sprites;
    /// The ids of `sprites` in the order in which the init listed them.
    std::vector<int> mappedServerSymbolIds;
    /// Beside each symbol's `multipliers`, the run that each pays for, from the longest.
    std::map<int, std::vector<int>> matchCounts;
    bool paysWays = false;
    /// As the init gave them, for the rules.
    ServerFeatures features;
};

/// A symbol's pays, from the longest run down.
struct PayTable {
    std::vector<int> matchCounts;
    std::vector<double> multipliers;
    int minMatch = 0;
};

struct Outcome {
    Slot::SpinResult spin;
    Extras extras;
};

/// Both throw for a message that lacks what the game cannot do without.
namespace InitDataConverter {

JavuConfig ConvertToGameConfig(const InitData& init);
/// From an object keyed by run length, else from the list of `payout` or of `multiplier`.
PayTable ReadPayTable(const ServerSymbolInfo& symbol, int reelCount);
/// The digits after the point with which the result's text writes the win that the payload's fields make it; -1
/// without a payload.
int WinDecimalPlaces(std::string_view text, const ServerPayload& payload);
/// An answer without a balance takes its win on `serverBalance`, the last that the server gave, less the `stake` of
/// the round.
Outcome ConvertServerResponseToSpinResult(const ServerSpinResponse& response, double serverBalance, double stake,
                                          const JavuConfig& config);

} // namespace InitDataConverter
} // namespace Platform::Games::SL_JAVU
