#include "GameUtilities.h"

namespace Platform::Games::ML_JEVO::GameUtilities {

namespace {
/// No decimals when whole, else at most two without trailing zeros.
std::string Compact(double value) {
    std::string text = fmt::format("{:.2f}", value);
    while (text.ends_with('0')) text.pop_back();
    if (text.ends_with('.')) text.pop_back();
    return text == "-0" ? "0" : text;
}
} // namespace

std::string FormatCurrency(double amount) {
    static std::unordered_map<double, std::string> cache;
    if (const auto cached = cache.find(amount); cached != cache.end()) return cached->second;
    const std::string text = amount >= 10000 ? Compact(amount / 1000) + "k" : Compact(amount);
    if (cache.size() < 300) cache.emplace(amount, text);
    return text;
}

std::optional<TimePoint> ParseTimestamp(std::string_view text) {
    const std::optional<IsoTime> parsed = ParseIsoTime(text);
    return parsed ? std::optional(parsed->utc) : std::nullopt;
}

std::string FormatDateTime(const std::optional<TimePoint>& time) {
    if (!time) return "Unknown";
    return FormatDate(TimeZone::Local().ToLocal(*time), "dd/MM/yyyy hh:mm tt");
}

} // namespace Platform::Games::ML_JEVO::GameUtilities
