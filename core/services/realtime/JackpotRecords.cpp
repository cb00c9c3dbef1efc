/*
 * Picks one value out of the spellings and wrappings in which jackpot messages arrive. Amounts go
 * through one lenient reader that turns whatever it cannot read into 0, while names and dates are
 * the first text that is not empty. A wrapped preview is passed on as it came; a flat one is
 * rebuilt into the snake_case members.
 */
#include "core/services/realtime/JackpotRecords.h"

#include <cmath>

namespace Platform::Core {
namespace {

double NumberOf(const Json& value) { return ParseAmount(TextOf(value)).value_or(0); }

// Presence decides, not the value: a snake_case 0 beside a camelCase "5" gives 0.
double FirstPresent(const Json& snakeCase, const Json& camelCase) {
    return NumberOf(snakeCase.IsNull() ? camelCase : snakeCase);
}

template <class T> std::string UsernameIn(const std::optional<T>& record) { return record ? record->username : ""; }

} // namespace

JackpotPoolData JackpotPoolData::FromDictionary(const Json& map) {
    const Json& timestamp = map["timestamp"];
    // Filled by position, so the order must follow the members of JackpotPoolValues and
    // JackpotPoolData.
    return {{NumberOf(map["mini"]), NumberOf(map["minor"]), NumberOf(map["major"]), NumberOf(map["grand"])},
            TextOf(map["periodKey"]),
            EqualsIgnoreCase(Trim(TextOf(map["enabled"])), "true"),
            TextOf(map["platformId"]),
            timestamp.AsInt64(Json(std::trunc(NumberOf(timestamp))).AsInt64())};
}

double JackpotPlacing::PrizeAmount() const { return FirstPresent(rawPrizeAmount, rawPrizeAmountCamel); }

double JackpotPlacing::PrizePct() const { return FirstPresent(rawPrizePct, rawPrizePctCamel); }

double JackpotPlacing::CompositeScore() const { return FirstPresent(rawCompositeScore, rawCompositeScoreCamel); }

std::string JackpotProjectedWinnerData::Username() const {
    return FirstNotEmpty({username, UsernameIn(raw_metrics), UsernameIn(rawMetrics)});
}

std::vector<JackpotProjectedWinnerData> JackpotPreviewData::GetWinners() const {
    // An empty snake_case list is still present and wins over a filled camelCase one.
    if (projected_winners) return *projected_winners;
    return projectedWinners.value_or(std::vector<JackpotProjectedWinnerData>());
}

std::optional<JackpotPreviewData> JackpotPreviewResponse::GetPreviewData() const {
    if (data) return data;
    // A flat answer with just poolId "p7" gives pool_id "p7" and an empty winner list; one with
    // just a status gives nothing.
    if (!projected_winners && !projectedWinners && pool_id.empty() && poolId.empty()) return std::nullopt;
    JackpotPreviewData preview;
    preview.pool_id = FirstNotEmpty({pool_id, poolId});
    preview.period_key = FirstNotEmpty({period_key, periodKey});
    preview.status = status;
    preview.final_pool = final_pool ? final_pool : finalPool;
    // A plain int cannot show that its key was absent, so 0 is taken for that: 0 and 12 give 12.
    preview.eligible_player_count = eligible_player_count > 0 ? eligible_player_count : eligiblePlayerCount;
    preview.projected_winners = GetWinners();
    return preview;
}

std::string JackpotWinnerItemData::Username() const {
    return FirstNotEmpty({username, UsernameIn(user), UsernameIn(raw_metrics)});
}

std::string JackpotWinnerItemData::DateString() const {
    // The period key comes last, for an item without a creation or update time.
    return FirstNotEmpty({createdAt, created_at, updatedAt, updated_at, periodKey, period_key});
}

} // namespace Platform::Core
