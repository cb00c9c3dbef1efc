/*
 * Turns the power hour's records into the sentences that the panel shows. Nothing here keeps state
 * or touches a node: the view passes its data in and writes the results into its labels. The
 * figures are clamped so that no negative bonus or remaining amount is shown.
 */
#include "core/panels/power_hour/PowerHourTexts.h"

namespace Platform::Core::PowerHourTexts {

namespace {

// The sentences below also spell out "$10", so a new amount has to be changed there as well.
constexpr double exampleDeposit = 10;
constexpr int usualExpiryDays = 20;

std::string Dollars(double amount) { return "$" + FormatNumber(amount, "F2"); }

} // namespace

// A multiplier below 1 gives "0%" and no negative bonus.
std::string FormatBonusPercent(double multiplier) {
    return FormatNumber(std::max(0.0, (multiplier - 1) * 100), "0.#") + "%";
}

// The bonus is the part of totalBonus above the deposit. With a deposit of 20, a totalBonus of 30,
// 60 required and a balance of 45, the text has a bonus of $10.00 and $15.00 still needed.
std::string FormatStatsText(const std::optional<PowerHourActiveData>& window, double totalBalance) {
    const PowerHourActiveData figures = window.value_or(PowerHourActiveData{});
    const double required = figures.requiredWithdrawBalance.value_or(0);
    return fmt::format(
        "You current bonus hour deposit: {}, Get bonus: {}, You can ticket out at: {},still need {} in powerhour",
        Dollars(figures.totalDeposit), Dollars(std::max(0.0, figures.totalBonus - figures.totalDeposit)),
        Dollars(required), Dollars(window ? std::max(0.0, required - totalBalance) : 0));
}

// A running window sets the terms, then the first schedule, and without either both factors are 1.
// For a multiplier of 1.5 and a threshold of 3, the bonus is 5, the credit 15 and the cash out
// $45.00, written as 3X.
Rules::Rules(const PowerHourCurrentData& data) {
    double multiplier = 1;
    double threshold = 1;
    if (data.active) {
        multiplier = data.active->multiplier;
        threshold = data.active->withdrawThreshold;
    } else if (!data.schedules.empty()) {
        multiplier = data.schedules.front().MultiplierValue();
        threshold = data.schedules.front().WithdrawThresholdValue();
    }
    const double bonus = std::max(0.0, multiplier - 1) * exampleDeposit;
    const double credit = bonus + exampleDeposit;
    const std::string times = FormatNumber(threshold, "0.#") + "X";

    bonusExample =
        fmt::format("EX: If you make a $10 deposit, you'll receive {} bonus ({} bonus + $10 deposit = {}) to play.",
                    FormatBonusPercent(multiplier), Dollars(bonus), Dollars(credit));
    cashOutRule = fmt::format("CASH OUT RULES: You must reach {} of your total credit.", times);
    cashOutExample =
        fmt::format("<color=#FEB417>EX:</color> With a {} total credit (from a $10 deposit), you can ticket "
                    "out once you reach {} ({}).",
                    Dollars(credit), Dollars(threshold * credit), times);
    // Zero or negative days count as not given and become 20.
    const int days = data.bonusExpiryDays < 1 ? usualExpiryDays : data.bonusExpiryDays;
    bonusExpire = fmt::format("* BONUS WILL EXPIRE AFTER {} {}", days, days == 1 ? "DAY" : "DAYS");
}

} // namespace Platform::Core::PowerHourTexts
