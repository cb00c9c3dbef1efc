/*
 * Builds the help as one markup string: fixed introduction, the server's risk levels, fixed row
 * text, a payout table for each risk level, then fixed tips. The tables are worked out from the
 * same game data, so they follow the server's configuration, whereas the fixed texts don't.
 */
#include "InfoText.h"

#include "BallCatcher.h"

namespace Platform::Games::OT_DRUMY {
namespace {

// Line breaks and leading spaces inside these raw strings are part of the text shown. This one
// ends under the risk heading, where GenerateInfoText adds a line for each level.
constexpr auto introduction = R"(<b><size=36>How to Play PegDrop?</size></b>

PegDrop is a classic game of chance where the player drops a ball in a multi-row pin pyramid, with the ball bouncing between pins in a random route until it reaches a destination at the bottom of the pyramid.

The location where the ball lands determines the payout, with large payouts towards the edges of the pin pyramid, whilst the centre of the pyramid provides lower payouts and losses.

The strategy to succeed in PegDrop is all about bankroll control and surviving the lows until variance turns in your favour.


<b><size=32>Gameplay Options</size></b>

<b>Risk Level:</b> Control the volatility of payouts
)";

constexpr auto aboutRows = R"(
<b>Rows:</b> Select between 8 to 16 rows
   More rows = More pins = Altered payouts


)";

constexpr auto tips = R"(<b><size=32>Strategy Tips</size></b>

<b>Bankroll Management</b>
   Control betting sizes to survive variance

<b>Risk Selection</b>
   Match risk level to your playing style

<b>Row Configuration</b>
   More rows = More destinations

<b>Patience</b>
   Wait for variance to turn in your favour


<size=20><b>Good luck and play responsibly!</b></size>
)";

std::string GetRiskDisplayName(const std::string& name) {
    if (name == "LOW") return "Low-Risk";
    if (name == "MEDIUM") return "Medium-Risk";
    // Other names come from the server and go into markup, so they are escaped.
    return name == "HIGH" ? "High-Risk" : EscapeMarkup(name);
}

std::string Times(double multiplier) { return FormatMultiplierExact(multiplier, "x", "Kx"); }

std::string GenerateRiskTable(const RiskLevel& level, const std::vector<PegDropRow>& rows) {
    std::string table =
        fmt::format("<b><size=32>{} Options</size></b>\n\n<b>Rows     Destinations      Min    Max</b>\n",
                    GetRiskDisplayName(level.name));
    double best = 0;
    double bestProbability = 0;
    for (const PegDropRow& row : rows) {
        if (level.id < 0 || level.id >= int(row.risks.size())) continue;
        const auto& [multipliers, probability] = row.risks[std::size_t(level.id)];
        // An empty list has no highest element to dereference, so its row is left out of the
        // table.
        if (multipliers.empty()) continue;
        const auto highest = std::ranges::max_element(multipliers);
        const auto position = std::size_t(highest - multipliers.begin());
        // Must run before `best` is raised, as it compares with the earlier rows. On a tie the
        // first row's chance stays, and a list without a matching probability leaves the earlier
        // chance in place.
        if (*highest > best && position < probability.size()) bestProbability = probability[position];
        best = std::max(best, *highest);
        const std::string most = row.Count() == PegDropRow::most ? "<b>" + Times(*highest) + "</b>" : Times(*highest);
        // The first three columns are centred in 9, 17 and 12 characters to sit under the heading.
        // There is one more destination than rows, so 16 rows give 17.
        table += fmt::format("{:^9}{:^17}{:^12}{}\n", row.Count(), row.Count() + 1,
                             Times(std::ranges::min(multipliers)), most);
    }
    return table +
           fmt::format("\n<b>Max Payout: {} ({}% chance)</b>\n\n\n", Times(best), FormatNumber(bestProbability));
}

} // namespace

std::string GenerateInfoText(const PegDropGameData& data) {
    std::string text = introduction;
    for (const RiskLevel& level : data.risks)
        text += fmt::format("   <b>{}</b> - {}\n", EscapeMarkup(level.name), EscapeMarkup(level.description));
    text += aboutRows;
    for (const RiskLevel& level : data.risks) text += GenerateRiskTable(level, data.rows);
    Log::Info("[InfoPanel] Info text generated successfully");
    return text + tips;
}

} // namespace Platform::Games::OT_DRUMY
