/*
 * Turns bet options, levels and totals that arrive as text or numbers into the records they stand
 * for, and formats payouts for display. The longest path is GetWagerForBetOption: fixed names and
 * prefixes pick a wager directly, while a "sum_" option goes through BetOptionNumber and then
 * OpBets::OfSum. Unknown names give an empty list, nullopt or null, except in GetBetType, which
 * falls back to "main_bets".
 */
#include "Messages.h"

namespace Platform::Games::ML_JEVO {

/// The shortest general form: 2 reads "2", 1.5 reads "1.5".
static std::string General(double value) { return fmt::format("{}", value); }

const std::vector<double>& Bets::Of(std::string_view level) const {
    // Static, because the function returns a reference and an unknown level needs an empty list
    // that outlives the call.
    static const std::vector<double> none;
    if (level == "casual") return casual;
    if (level == "novice") return novice;
    if (level == "expert") return expert;
    return level == "high_roller" ? high_roller : none;
}

std::string BetWager::GetPayoutRatioString() const {
    return !payout || payout->size() < 2 ? "1 : 1" : "1 : " + General((*payout)[1]);
}

double BetWager::CalculateWin(double stake) const {
    if (!payout) return 0;
    return payout->size() < 2 ? stake : (*payout)[1] * stake;
}

std::string BetWager::GetCombinedSpecificPayoutString(const BetWager* specific2, const BetWager* specific3) {
    const auto ratio = [](const BetWager* wager) {
        return wager && wager->payout && wager->payout->size() >= 2 ? General((*wager->payout)[1]) : std::string("1");
    };
    return "2 HIT PAYS 1 : " + ratio(specific2) + "   3 HIT PAYS 1 : " + ratio(specific3);
}

const BetWager* OpBets::OfSum(int total) const {
    const std::array<const BetWager*, 14> sums{&sum_4,  &sum_5,  &sum_6,  &sum_7,  &sum_8,  &sum_9,  &sum_10,
                                               &sum_11, &sum_12, &sum_13, &sum_14, &sum_15, &sum_16, &sum_17};
    // The array starts at total 4, so 11 reads sums[7], which is sum_11.
    return total >= 4 && total <= 17 ? sums[std::size_t(total - 4)] : nullptr;
}

std::vector<double> BonusData::GetMultipliers(const std::string& betOption) const {
    const auto found = bonus.find(betOption);
    return found == bonus.end() ? std::vector<double>{} : found->second;
}

std::optional<int> BetOptionNumber(std::string_view option, std::string_view prefix) {
    // At most three characters may follow the prefix, so the number built below cannot overflow an
    // int. A bare prefix is refused too.
    if (!option.starts_with(prefix) || option.size() == prefix.size() || option.size() > prefix.size() + 3)
        return std::nullopt;
    int number = 0;
    for (const char digit : option.substr(prefix.size())) {
        if (digit < '0' || digit > '9') return std::nullopt;
        number = number * 10 + (digit - '0');
    }
    return number;
}

std::string GetBetType(std::string_view betOption) {
    if (betOption.starts_with("single_") || betOption.starts_with("specific_3_") || betOption == "specific_2")
        return "side_bets";
    if (betOption.starts_with("sum_")) return "op_bets";
    return "main_bets";
}

const BetWager* GetWagerForBetOption(const Wagers& wagers, std::string_view betOption) {
    if (betOption == "small") return &wagers.main_bets.small;
    if (betOption == "big") return &wagers.main_bets.big;
    if (betOption == "odd") return &wagers.main_bets.odd;
    if (betOption == "even") return &wagers.main_bets.even;
    if (betOption == "specific_2") return &wagers.side_bets.specific_2;
    // The face plays no part here: "single_3" and "single_5" both get single_match_1.
    if (betOption.starts_with("single_")) return &wagers.side_bets.single_match_1;
    if (betOption.starts_with("specific_3_")) return &wagers.side_bets.specific_3;
    // "sum_11" gives sum_11; "sum_3" parses as 3, but OfSum then returns null.
    if (const std::optional<int> total = BetOptionNumber(betOption, "sum_")) return wagers.op_bets.OfSum(*total);
    return nullptr;
}

} // namespace Platform::Games::ML_JEVO
