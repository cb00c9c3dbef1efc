#include "ServerAmountFormatter.h"

#include "kit/session/Jackpots.h"

namespace Platform::Games::SL_VUNO::ServerAmountFormatter {

std::string Format(double amount) {
    if (!std::isfinite(amount)) return "0";
    // Cut once the binary form's error is dropped, so that 0.3 is no 0.299 and a thousandth holds at any size.
    return FormatNumber(CutDecimals(amount, 3), "0.###");
}

std::string Format(double amount, int decimals) {
    if (!std::isfinite(amount)) amount = 0;
    decimals = std::clamp(decimals, 0, 3);
    return FormatFixed(CutDecimals(amount, decimals), decimals);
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
