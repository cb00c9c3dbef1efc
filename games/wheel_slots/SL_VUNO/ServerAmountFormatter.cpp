#include "ServerAmountFormatter.h"

#include "kit/session/Jackpots.h"

namespace Platform::Games::SL_VUNO::ServerAmountFormatter {

std::string Format(double amount) {
    if (!std::isfinite(amount)) return "0";
    // A small nudge keeps 0.3 from reading 0.299 through its binary form.
    const double cut = std::trunc(amount * 1000 + (amount < 0 ? -1e-6 : 1e-6)) / 1000;
    return FormatNumber(cut, "0.###");
}

std::string Format(double amount, int decimals) {
    if (!std::isfinite(amount)) amount = 0;
    decimals = std::clamp(decimals, 0, 3);
    const double scale = std::pow(10.0, decimals);
    const double cut = std::trunc(amount * scale + (amount < 0 ? -1e-6 : 1e-6)) / scale;
    return FormatFixed(cut, decimals);
}

int GetDecimalPlaces(double amount) {
    if (!std::isfinite(amount)) return 0;
    for (int decimals = 0; decimals <= 2; ++decimals) {
        const double scale = std::pow(10.0, decimals);
        if (std::abs(std::round(amount * scale) / scale - amount) <= 0.0000001) return decimals;
    }
    return 3;
}

std::string FormatJackpot(const std::string& value) {
    // Pools are rounded to the cent, not cut as the other amounts are.
    return FormatDollarJackpot(value, [](double amount) { return FormatNumber(amount, "#,##0.00"); });
}

} // namespace Platform::Games::SL_VUNO::ServerAmountFormatter
