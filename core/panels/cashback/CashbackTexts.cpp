/*
 * Turns cashback figures and server times into short display text; the time comes back as
 * rich-text markup, so it needs a label that reads markup.
 */
#include "core/panels/cashback/CashbackTexts.h"

#include "core/services/Common.h"

namespace Platform::Core::CashbackTexts {

namespace {

constexpr int timeFontSize = 26;
constexpr std::string_view timeColorHex = "#C8CCD6";

} // namespace

std::string FormatCompactNumber(double value, bool isMin) {
    if (value <= 0) return "0";
    // Steps back by one only to a whole thousand: 1001 becomes 1000 and reads "1K", while the
    // lower limit keeps 1 from turning into 0.
    if (isMin && value - 1 >= 1000 && std::fmod(value - 1, 1000) == 0) value -= 1;
    if (value >= 1'000'000) return FormatNumber(value / 1'000'000, "0.#") + "M";
    if (value >= 1000) return FormatNumber(value / 1000, "0.#") + "K";
    return FormatNumber(value, "#,##0");
}

std::string FormatBetTier(double min, std::optional<double> max) {
    const std::string from = FormatCompactNumber(min, true);
    // An empty optional compares below 0, so no max and a max of 0 both give "100+".
    return max > 0 ? from + " to " + FormatCompactNumber(*max) : from + "+";
}

std::string FormatDateTime(std::string_view isoTime) {
    if (isoTime.empty()) return "-";
    const std::optional<IsoTime> time = ParseIsoTime(isoTime);
    if (!time) return EscapeMarkup(isoTime);
    // A time without an offset is shown as written, with no move to the device's zone.
    const TimePoint shown = time->offset ? TimeZone::Local().ToLocal(time->utc) : time->utc;
    return fmt::format("{}\n<size={}><color={}>{}</color></size>", FormatDate(shown, "MM/dd/yy"), timeFontSize,
                       timeColorHex, ToLower(FormatDate(shown, "h:mmtt")));
}

} // namespace Platform::Core::CashbackTexts
