#include "ServerAmountFormatter.h"

namespace Platform::Games::SL_VUNO::ServerAmountFormatter {

std::string Format(double amount) {
    if (!std::isfinite(amount)) return "0";
    // A small nudge keeps 0.3 from reading 0.299 through its binary form.
    const double cut = std::trunc(amount * 1000 + (amount < 0 ? -1e-6 : 1e-6)) / 1000;
    return FormatNumber(cut, "0.###");
}

std::string FormatJackpot(const std::string& value) {
    const std::optional<double> amount = Json(value).ToDouble();
    if (!amount) return value;
    return "$" + FormatNumber(std::trunc(*amount * 100 + 1e-6) / 100, "#,##0.00");
}

} // namespace Platform::Games::SL_VUNO::ServerAmountFormatter
