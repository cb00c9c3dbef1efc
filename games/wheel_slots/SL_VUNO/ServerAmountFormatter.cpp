#include "ServerAmountFormatter.h"

#include "kit/session/Jackpots.h"

#include <charconv>

namespace Platform::Games::SL_VUNO::ServerAmountFormatter {

namespace {

/// The amount taken to 15 significant digits, which drops the error of its binary form (0.3 is no 0.299), and then cut
/// toward zero to so many decimals in those digits, so that a thousandth holds however large the amount.
double Cut(double amount, int decimals) {
    std::array<char, 32> scientific{};
    const auto written = std::to_chars(scientific.data(), scientific.data() + scientific.size(), amount,
                                       std::chars_format::scientific, 14);
    const std::string_view digits(scientific.data(), written.ptr);
    const int exponent = std::atoi(std::string(digits.substr(digits.find('e') + 1)).c_str());
    std::array<char, 400> fixed{};
    const auto end = std::to_chars(fixed.data(), fixed.data() + fixed.size(), amount, std::chars_format::fixed,
                                   std::max(0, 14 - exponent))
                         .ptr;
    std::string_view text(fixed.data(), end);
    if (const auto point = text.find('.'); point != std::string_view::npos)
        text = text.substr(0, decimals > 0 ? std::min(text.size(), point + 1 + decimals) : point);
    double cut = 0;
    std::from_chars(text.data(), text.data() + text.size(), cut);
    return cut;
}

} // namespace

std::string Format(double amount) {
    if (!std::isfinite(amount)) return "0";
    return FormatNumber(Cut(amount, 3), "0.###");
}

std::string Format(double amount, int decimals) {
    if (!std::isfinite(amount)) amount = 0;
    decimals = std::clamp(decimals, 0, 3);
    return FormatFixed(Cut(amount, decimals), decimals);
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
