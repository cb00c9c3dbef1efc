#pragma once

#include "kit/Kit.h"

namespace Kit {

/// The four pools, as the server formats them.
struct JackpotValues {
    std::string miniJackpot, minorJackpot, majorJackpot, grandJackpot;
};
RECORD(JackpotValues, miniJackpot, minorJackpot, majorJackpot, grandJackpot)

/// The member "jackpotData" of an init, and the event "jackpot:sync".
struct JackpotData {
    std::optional<JackpotValues> values;
};
RECORD(JackpotData, values)

/// "12.50" reads "$12.50", and nothing "$0.00".
inline std::string FormatJackpotValue(const std::string& value) {
    if (value.empty()) return "$0.00";
    return value.starts_with('$') ? value : "$" + value;
}

/// A pool as dollars: a blank value stays blank, a number (which may group its thousands with commas) is written by
/// `number`, and any other text stands trimmed behind the "$".
inline std::string FormatDollarJackpot(const std::string& value, const std::function<std::string(double)>& number) {
    const std::string text = Trim(value);
    if (text.empty()) return {};
    const std::optional<double> amount = Json(Replace(text, ",", "")).ToDouble();
    return "$" + (amount ? number(*amount) : text);
}

} // namespace Kit
