/*
 * Turns amounts, names, times and shares into the short texts and whole percentages that the table
 * shows.
 */
#include "kit/andar_bahar/FormatHelper.h"

namespace Kit::AndarBahar {

std::string FormatAmount(double amount) {
    if (std::abs(amount) >= 10000) return FormatNumber(amount / 1000, "0.##") + "k";
    return FormatNumber(amount, amount == std::floor(amount) ? "F0" : "F2");
}

std::string FormatPlayerName(std::string_view fullName) {
    const std::string name = Trim(fullName);
    const std::size_t length = Utf8Length(name);
    if (length < 2) return name;
    // Counts characters but cuts at a byte offset, so no letter is split. "alexander" hides 6 of 9
    // and keeps "der"; "AL" keeps one, so the first letter is not shown twice.
    const std::size_t hidden = Utf8Prefix(name, length - std::min<std::size_t>(3, length - 1)).size();
    return ToUpper(Utf8Prefix(name, 1)) + "***" + ToLower(name.substr(hidden));
}

std::string FormatBetTime(std::string_view text) {
    const std::optional<IsoTime> time = ParseIsoTime(text);
    if (!time) return "Invalid Date\nInvalid Time";
    const TimePoint shown = TimeZone::Local().ToLocal(*time);
    return FormatDate(shown, "dd/MM/yyyy") + "\n" + FormatDate(shown, "HH:mm:ss");
}

int Share(int part, int whole) { return int(RoundHalfEven(float(part) * 100 / float(whole))); }

} // namespace Kit::AndarBahar
