/*
 * Works out what the pigs, their meters and the flying coins should show from the server's meter
 * data. PigFeatures turns feature names into a bit set, and FreeSpinRound keeps the sums of a
 * round that such a set started. For the coins, CoinPlanBuilder::Build makes a plan from each
 * usable overlay: from the server's own fields if every coin has an action, else
 * MeterDeltaAllocator shares out the difference between the old and the new meters. Both ways
 * begin with BuildPlan, which decides whether an overlay is usable, and neither changes the meters
 * themselves.
 */
#include "Meters.h"

namespace Platform::Games::SL_SV {

// The jackpot ids start at 15 and follow the order of TierNames, so id 15 is its first entry.
// Reordering the names would rename the tiers.
std::string Symbols::JackpotTierName(int id) {
    return IsJackpot(id) ? MeterDeltaAllocator::TierNames.at(std::size_t(id - 15)) : std::string();
}

int Symbols::JackpotMeterSpaces(int id) {
    // In the same order as TierNames, from id 15: 15 has 6 spaces, 17 has 4 and 20 has 2. The two
    // tables must stay in step.
    static constexpr std::array<int, 6> spaces{6, 5, 4, 5, 2, 2};
    return IsJackpot(id) ? spaces.at(std::size_t(id - 15)) : 0;
}

// Pig features

int PigFeatures::Parse(const std::vector<std::string>& names) {
    // Static, so an unknown name is logged once while the program runs and not again at each spin
    // that brings it.
    static std::set<std::string> warned;
    int set = 0;
    for (const std::string& name : names) {
        // Jackpot names are expected in this list but start no pig feature, so they pass without a
        // warning.
        if (name.empty() || StartsWithIgnoreCase(name, "jackpot")) continue;
        // Only the beginning counts, in any letter case, and a name that comes twice sets the same
        // bit again: "bluePig", "redPig", "bluePig" give Blue and Red.
        if (StartsWithIgnoreCase(name, "blue")) set |= int(PigFeature::Blue);
        else if (StartsWithIgnoreCase(name, "yellow")) set |= int(PigFeature::Yellow);
        else if (StartsWithIgnoreCase(name, "red")) set |= int(PigFeature::Red);
        else if (warned.insert(name).second)
            Log::Warning("[FreeSpins] Unrecognised feature name \"{0}\" from the server. It will be ignored — if the "
                         "backend renamed a pig feature, update PigFeatures.Parse.",
                         name);
    }
    return set;
}

// Entries of a list that are not text are skipped, and a value that is neither text nor a list
// gives no names.
std::vector<std::string> PigFeatures::Names(const Json& oneOrMany) {
    if (oneOrMany.IsString()) return {oneOrMany.AsString()};
    std::vector<std::string> names;
    if (oneOrMany.IsArray())
        for (const Json& name : oneOrMany.Items())
            if (name.IsString()) names.push_back(name.AsString());
    return names;
}

int PigFeatures::Count(int set) {
    return int(std::ranges::count_if(All, [set](PigFeature one) { return Has(set, one); }));
}

// Takes one feature, not a set: whatever is neither Blue nor Yellow comes out as the red coin.
int PigFeatures::CoinSymbolId(PigFeature one) {
    if (one == PigFeature::Blue) return Symbols::blueCoin;
    return one == PigFeature::Yellow ? Symbols::yellowCoin : Symbols::redCoin;
}

FreeSpinRound FreeSpinRound::FromTrigger(int contributors, int freeSpinsRemaining,
                                         const std::optional<ServerMeters>& meters, double triggerWin) {
    // The blue award and the red wilds are fixed here from the trigger's meters, and later spins
    // do not change them. The sum starts with the trigger's own win. Without meters both values
    // are 0.
    FreeSpinRound round{.contributors = contributors,
                        .totalSpins = std::max(freeSpinsRemaining, 0),
                        .accumulatedWin = triggerWin,
                        .blueAward = meters ? meters->blue : 0,
                        .redWildCount = meters ? meters->red : 0};
    if (freeSpinsRemaining < 1)
        Log::Error("[FreeSpins] A trigger arrived with freeSpinsRemaining {0} — the round would end before its first "
                   "spin. The client cannot invent a spin count; check the backend payload.",
                   freeSpinsRemaining);
    // This check and the one for Red only log; the round keeps the value that it was given.
    if (PigFeatures::Has(contributors, PigFeature::Blue) && round.blueAward == BlueDefaultMeter)
        Log::Warning("[FreeSpins] Blue triggered but its meter reads the default {0} on the trigger spin. The blue "
                     "popup will show that value. If the backend now resets the meter on the trigger response rather "
                     "than at the end of the round, the award has to come from a new field instead.",
                     BlueDefaultMeter);
    if (PigFeatures::Has(contributors, PigFeature::Red) && round.redWildCount == RedDefaultWilds)
        Log::Warning("[FreeSpins] Red triggered but its meter reads the default {0} on the trigger spin — see the Blue "
                     "note above.",
                     RedDefaultWilds);
    return round;
}

void FreeSpinRound::RecordSpin(double winAmount, int freeSpinsRemaining) {
    accumulatedWin += winAmount;
    // Worked out from what is left instead of counted up, so it follows the server: 8 spins in all
    // with 5 left make 3 used. The clamp keeps it at 0 if more are left than the round began with.
    spinsUsed = std::clamp(totalSpins - freeSpinsRemaining, 0, totalSpins);
}

// Snapshots and plans

MeterSnapshot MeterSnapshot::From(const std::optional<ServerMeters>& meters) {
    if (!meters) return {};
    return {.blue = meters->blue, .red = meters->red, .yellow = meters->yellow};
}

// A tier that is not listed reads as 0, so its first multiplier counts as a rise.
double MeterSnapshot::Yellow(const std::string& tier) const {
    const auto found = yellow.find(tier);
    return found == yellow.end() ? 0 : found->second;
}

namespace {

void ApplyJackpotAward(CoinPlan& plan, const ServerCoinOverlay& overlay, const MeterSnapshot& previous,
                       std::map<std::string, double>& runningJackpot, int index) {
    const std::string& tier = overlay.addedToJackpot;
    if (tier.empty()) {
        Log::Warning("[Meters] coinOverlays[{0}] is a yellow coin marked \"added_to_meter\" but names no "
                     "addedToJackpot tier, so no jackpot coin can be sent on. The coin still flies to the Yellow Pig.",
                     index);
        plan.movesMeter = false;
        return;
    }
    // The server sends steps, so coins for one tier must build on each other: from 10, steps of 2
    // and 3 make the first coin show 12 and the second 15. Without the running value the second
    // would show 13.
    const auto running = runningJackpot.find(tier);
    const double base = running != runningJackpot.end() ? running->second : previous.Yellow(tier);
    const double after = base + overlay.jackpotMultiplierAdded.value_or(0);
    runningJackpot[tier] = after;
    plan.movesMeter = true;
    plan.jackpotAwards.push_back({tier, after});
}

void ApplyIntegerMeter(CoinPlan& plan, const ServerCoinOverlay& overlay, int index) {
    // The server gives the value itself here, so no running sum is needed as for the jackpots.
    if (overlay.meterValueAfter) {
        plan.movesMeter = true;
        plan.meterValueAfter = *overlay.meterValueAfter;
        return;
    }
    Log::Warning("[Meters] coinOverlays[{0}] says \"added_to_meter\" but carries no meterValueAfter, so its meter text "
                 "cannot be ticked as it lands. The end-of-beat resync will still land the meter on the server's "
                 "value.",
                 index);
    plan.movesMeter = false;
}

} // namespace

std::vector<CoinPlan> CoinPlanBuilder::Build(const MeterSnapshot& previous, const std::optional<ServerMeters>& next,
                                             const std::vector<ServerCoinOverlay>& coinOverlays) {
    if (coinOverlays.empty()) return {};
    // The new meters are used only by the second way; the first trusts each coin's own fields.
    return HasAuthoritativeFields(coinOverlays) ? BuildFromServer(previous, coinOverlays)
                                                : MeterDeltaAllocator::Build(previous, next, coinOverlays);
}

bool CoinPlanBuilder::HasAuthoritativeFields(const std::vector<ServerCoinOverlay>& coinOverlays) {
    // One coin without an action rules out the whole batch. The difference covers all the coins
    // together, so it cannot be combined with values that single coins bring. The check ends at
    // the first such coin, which keeps it to one warning.
    for (std::size_t index = 0; index < coinOverlays.size(); ++index)
        if (coinOverlays[index].action.empty()) {
            Log::Warning("[Meters] coinOverlays[{0}] has no \"action\" field, so the client cannot tell which coin fed "
                         "which meter — falling back to diffing payload.meters. A coin that TRIGGERED free spins will "
                         "be indistinguishable from one that won nothing. Check whether the backend payload shape "
                         "changed again.",
                         index);
            return false;
        }
    return true;
}

std::vector<CoinPlan> CoinPlanBuilder::BuildFromServer(const MeterSnapshot& previous,
                                                       const std::vector<ServerCoinOverlay>& coinOverlays) {
    std::vector<CoinPlan> plans;
    std::map<std::string, double> runningJackpot;
    for (int index = 0; index < int(coinOverlays.size()); ++index) {
        const ServerCoinOverlay& overlay = coinOverlays[std::size_t(index)];
        std::optional<CoinPlan> plan = MeterDeltaAllocator::BuildPlan(overlay);
        // A skipped overlay leaves no gap, so a plan's index may differ from its overlay's; the
        // warnings use the overlay's.
        if (!plan) continue;
        // A coin that triggered still gets its plan and so its flight, but it moves no meter.
        if (EqualsIgnoreCase(overlay.action, "triggered")) {
            plan->movesMeter = false;
        } else if (EqualsIgnoreCase(overlay.action, "added_to_meter")) {
            if (plan->coinSymbolId == Symbols::yellowCoin)
                ApplyJackpotAward(*plan, overlay, previous, runningJackpot, index);
            else ApplyIntegerMeter(*plan, overlay, index);
        } else {
            Log::Warning("[Meters] coinOverlays[{0}] has an unrecognised action \"{1}\". The coin will fly and jump "
                         "its pig, but no meter will move. Add the new action to CoinPlanBuilder.",
                         index, overlay.action);
            plan->movesMeter = false;
        }
        plans.push_back(std::move(*plan));
    }
    return plans;
}

std::vector<CoinPlan> MeterDeltaAllocator::Build(const MeterSnapshot& previous, const std::optional<ServerMeters>& next,
                                                 const std::vector<ServerCoinOverlay>& coinOverlays) {
    std::vector<CoinPlan> plans;
    for (const ServerCoinOverlay& overlay : coinOverlays)
        if (std::optional<CoinPlan> plan = BuildPlan(overlay)) plans.push_back(std::move(*plan));
    // These point into plans, so they are taken only after the last push_back; a plan added later
    // could move the others and leave the pointers dangling.
    std::vector<CoinPlan*> blue, yellow, red;
    for (CoinPlan& plan : plans)
        (plan.coinSymbolId == Symbols::blueCoin     ? blue
         : plan.coinSymbolId == Symbols::yellowCoin ? yellow
                                                    : red)
            .push_back(&plan);
    // Without new meters the target is the old value, so no coin moves this meter.
    const int blueTarget = next ? next->blue : previous.blue;
    const int redTarget = next ? next->red : previous.red;
    AllocateIntegerMeter(blue, previous.blue, blueTarget);
    AllocateIntegerMeter(red, previous.red, redTarget);
    AllocateJackpotMeters(yellow, previous, next);
    return plans;
}

std::optional<CoinPlan> MeterDeltaAllocator::BuildPlan(const ServerCoinOverlay& overlay) {
    if (overlay.position.size() < 2) {
        Log::Error("[Meters] coinOverlays entry has no usable [row, col] position.");
        return std::nullopt;
    }
    // The id comes first, and the name is tried only if the id is no coin. An overlay that passes
    // neither test gets no plan.
    const int id = Symbols::IsCoin(overlay.coinId) ? overlay.coinId : CoinIdFromName(overlay.coin);
    if (!Symbols::IsCoin(id)) {
        Log::Error("[Meters] coinOverlays entry has neither a coin id ({0}) nor a recognised name (\"{1}\"). Skipping "
                   "it.",
                   overlay.coinId, overlay.coin);
        return std::nullopt;
    }
    return CoinPlan{.row = overlay.position[0], .col = overlay.position[1], .coinSymbolId = id};
}

// Shares the change evenly, in whole steps, and the last coin lands exactly on the target. From 10
// to 15 with two coins the values are 12 and 15. From 10 to 12 with four they are 10, 11, 11 and
// 12, so the first and third coins move nothing.
void MeterDeltaAllocator::AllocateIntegerMeter(const std::vector<CoinPlan*>& coins, int from, int to) {
    const int count = int(coins.size());
    if (count == 0) return;
    if (from == to) {
        for (CoinPlan* coin : coins) coin->meterValueAfter = to;
        return;
    }
    const int difference = to - from;
    int before = from;
    for (int k = 0; k < count; ++k) {
        // Multiplied before it is divided; the other way round, a change smaller than the number
        // of coins would be lost to whole-number division until the end.
        const int value = from + difference * (k + 1) / count;
        coins[std::size_t(k)]->movesMeter = value != before;
        coins[std::size_t(k)]->meterValueAfter = value;
        before = value;
    }
}

void MeterDeltaAllocator::AllocateJackpotMeters(const std::vector<CoinPlan*>& coins, const MeterSnapshot& previous,
                                                const std::optional<ServerMeters>& next) {
    const int c = int(coins.size());
    if (!next || c == 0) return;
    std::vector<std::string> moved;
    // Only tiers that rose take part, in the order of TierNames; one that fell or stayed is left
    // out.
    for (const std::string& tier : TierNames)
        if (const auto found = next->yellow.find(tier);
            found != next->yellow.end() && found->second > previous.Yellow(tier))
            moved.push_back(tier);
    const int m = int(moved.size());
    if (m == 0) return;
    if (m > c)
        Log::Warning("[Meters] {0} jackpot tiers moved but only {1} yellow coin(s) landed. Some coins will send more "
                     "than one jackpot coin onward.",
                     m, c);
    auto byTier = std::vector<std::vector<CoinPlan*>>(std::size_t(m));
    // With more coins than tiers the coins are dealt out in turn: five coins for two tiers give
    // coins 0, 2 and 4 to the first and 1 and 3 to the second. Otherwise the tiers are dealt to
    // the coins: three tiers for two coins give coin 0 the first and third.
    if (c > m)
        for (int i = 0; i < c; ++i) byTier[std::size_t(i % m)].push_back(coins[std::size_t(i)]);
    else
        for (int j = 0; j < m; ++j) byTier[std::size_t(j)].push_back(coins[std::size_t(j % c)]);
    for (int t = 0; t < m; ++t) {
        const std::string& tier = moved[std::size_t(t)];
        const double p = previous.Yellow(tier), q = next->yellow.at(tier);
        const std::vector<CoinPlan*>& tierCoins = byTier[std::size_t(t)];
        const int k = int(tierCoins.size());
        for (int j = 0; j < k; ++j) {
            // The last coin takes the server's value itself, so no rounding is left over. From 10
            // to 16 with three coins the values are 12, 14 and 16.
            const double value = j == k - 1 ? q : p + (q - p) * double(j + 1) / double(k);
            tierCoins[std::size_t(j)]->movesMeter = true;
            tierCoins[std::size_t(j)]->jackpotAwards.push_back({tier, value});
        }
    }
}

// An unknown name gives -1, which BuildPlan then puts to the same IsCoin test as any id.
int MeterDeltaAllocator::CoinIdFromName(const std::string& name) {
    if (EqualsIgnoreCase(name, "BlueCoin")) return Symbols::blueCoin;
    if (EqualsIgnoreCase(name, "YellowCoin")) return Symbols::yellowCoin;
    if (EqualsIgnoreCase(name, "RedCoin")) return Symbols::redCoin;
    return -1;
}

// Goes by the id if it is a jackpot's, else by the name, with or without "coin" at its end and in
// any letter case. The answer is the spelling from TierNames and not the server's, so it can serve
// as a tier key; it is empty if nothing matches.
std::string JackpotTierOf(const ServerCoinOverlay& coin) {
    if (Symbols::IsJackpot(coin.coinId)) return Symbols::JackpotTierName(coin.coinId);
    if (coin.coin.empty()) return {};
    std::string_view name = coin.coin;
    if (name.size() >= 4 && EqualsIgnoreCase(name.substr(name.size() - 4), "coin")) name.remove_suffix(4);
    for (const int id : Symbols::jackpotSymbolIds)
        if (EqualsIgnoreCase(name, Symbols::JackpotTierName(id))) return Symbols::JackpotTierName(id);
    return {};
}

} // namespace Platform::Games::SL_SV
