#pragma once

#include "Messages.h"

namespace Platform::Games::SL_SV {

/// The symbols of this game: ten that pay, the wild, the mystery, three pig coins and six jackpot coins.
namespace Symbols {
constexpr int wild = 10;
constexpr int mystery = 11;
constexpr int blueCoin = 12;
constexpr int yellowCoin = 13;
constexpr int redCoin = 14;
constexpr int totalSymbolCount = 21;
constexpr std::array<int, 6> jackpotSymbolIds{15, 16, 17, 18, 19, 20};

inline bool IsCoin(int id) { return id >= 12 && id <= 14; }
inline bool IsJackpot(int id) { return id >= 15 && id <= 20; }
inline bool IsPaying(int id) { return id >= 0 && id <= 9; }
/// "Mega" for 15 down to "Mini" for 20; empty for any other id.
std::string JackpotTierName(int id);
/// The holes of a tier's panel, by its jackpot symbol: 6, 5, 4, 5, 2, 2.
int JackpotMeterSpaces(int id);
} // namespace Symbols

enum class PigFeature { None = 0, Blue = 1, Yellow = 2, Red = 4 };

/// The pig features of a round, as the server names them.
class PigFeatures {
public:
    static constexpr std::array<PigFeature, 3> All{PigFeature::Blue, PigFeature::Yellow, PigFeature::Red};

    /// Names start with "blue", "yellow" or "red", in any letter case; "jackpot…" and empty ones are passed over and
    /// any other is warned about once.
    static int Parse(const std::vector<std::string>& names);
    static std::vector<std::string> Names(const Json& oneOrMany);
    static bool Has(int set, PigFeature one) { return (set & int(one)) != 0; }
    static int Count(int set);
    static int CoinSymbolId(PigFeature one);
};

/// A free-spin round as the client counts it: the server's count of spins left never raises the total.
struct FreeSpinRound {
    static constexpr int BlueDefaultMeter = 9;
    static constexpr int RedDefaultWilds = 15;

    static FreeSpinRound FromTrigger(int contributors, int freeSpinsRemaining,
                                     const std::optional<ServerMeters>& meters, double triggerWin);
    void RecordSpin(double winAmount, int freeSpinsRemaining);
    int Remaining() const { return std::max(totalSpins - spinsUsed, 0); }

    int contributors = 0;
    int totalSpins = 0;
    int spinsUsed = 0;
    double accumulatedWin = 0;
    int blueAward = 0;
    int redWildCount = 0;
    std::optional<ServerMeters> finalMeters;
};

/// What the three pigs show.
struct MeterSnapshot {
    static MeterSnapshot From(const std::optional<ServerMeters>& meters);
    double Yellow(const std::string& tier) const;

    int blue = 0;
    int red = 0;
    std::map<std::string, double> yellow;
};

struct JackpotAward {
    std::string tier;
    double valueAfter = 0;
};

/// How one meter coin lands: the pig it flies to, what its meter then reads, and the jackpot coins it sends on.
struct CoinPlan {
    int row = 0;
    int col = 0;
    int coinSymbolId = 0;
    bool movesMeter = false;
    int meterValueAfter = 0;
    std::vector<JackpotAward> jackpotAwards;
};

/// Plans from the server's word for each coin, when every coin says what it did.
namespace CoinPlanBuilder {
/// In the coins' order, without those that cannot be used.
std::vector<CoinPlan> Build(const MeterSnapshot& previous, const std::optional<ServerMeters>& next,
                            const std::vector<ServerCoinOverlay>& coinOverlays);
bool HasAuthoritativeFields(const std::vector<ServerCoinOverlay>& coinOverlays);
std::vector<CoinPlan> BuildFromServer(const MeterSnapshot& previous,
                                      const std::vector<ServerCoinOverlay>& coinOverlays);
} // namespace CoinPlanBuilder

/// Plans from the meters' differences, shared over the coins of each colour in landing order.
namespace MeterDeltaAllocator {
inline const std::array<std::string, 6> TierNames{"Mega", "Grand", "Major", "Maxi", "Minor", "Mini"};

std::vector<CoinPlan> Build(const MeterSnapshot& previous, const std::optional<ServerMeters>& next,
                            const std::vector<ServerCoinOverlay>& coinOverlays);
std::optional<CoinPlan> BuildPlan(const ServerCoinOverlay& overlay);
void AllocateIntegerMeter(const std::vector<CoinPlan*>& coins, int from, int to);
void AllocateJackpotMeters(const std::vector<CoinPlan*>& coins, const MeterSnapshot& previous,
                           const std::optional<ServerMeters>& next);
int CoinIdFromName(const std::string& name);
} // namespace MeterDeltaAllocator

/// The jackpot tier of a coin on the grid, by its id or its name ("GrandCoin"); empty for a meter coin.
std::string JackpotTierOf(const ServerCoinOverlay& coin);

} // namespace Platform::Games::SL_SV
