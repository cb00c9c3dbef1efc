#include "core/services/api/ReportRecords.h"

namespace Platform::Core {
namespace {

std::string FormatLooseAmount(const Json& amount) {
    if (amount.IsNull()) return "0.00";
    const auto number = ParseAmount(TextOf(amount));
    return number ? FormatNumber(*number, "F2") : TextOf(amount);
}

} // namespace

std::string SessionRecordItem::DisplayCount() const {
    return FirstNotEmpty({TextOf(spinsCount), TextOf(betsCount), "-"});
}

int SessionRecordItem::TotalCount() const { return spinsCount.AsInt(betsCount.AsInt()); }

std::string SpinRecordItem::EffectiveOutBalance() const {
    if (!outBalance.empty()) return outBalance;
    const auto before = ParseAmount(inBalance);
    const auto bet = ParseAmount(betAmount);
    const auto win = ParseAmount(totalWin);
    return before && bet && win ? FormatNumber(*before - *bet + *win, "F2") : "-";
}

std::string TransactionRecordItem::FormattedAmount() const { return FormatLooseAmount(amount); }

std::string TransactionRecordItem::FormattedMultiplier() const {
    const std::string multiplier = TextOf(happyHourMultiplier);
    return multiplier.empty() ? "N/A" : multiplier + "x";
}

std::string BonusRecordItem::FormattedAmount() const { return FormatLooseAmount(originalAmount); }

} // namespace Platform::Core
