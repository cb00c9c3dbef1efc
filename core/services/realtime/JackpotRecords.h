/*
 * Declares the records into which jackpot broadcasts and answers are read, and the filter of a
 * winners request. A member's name is also its key in the message unless RECORD_KEY gives another,
 * so renaming a member changes what is read. Where two spellings occur, both are members, and the
 * methods choose between them. The pool and preview responses derive from their own payload: a
 * flat answer fills the inherited members, a wrapped one fills `data`.
 */
#pragma once

// Jackpots. Many values come under a snake_case or a camelCase key, as a number or as text; the methods pick the one
// that is there. Answers come wrapped in `data` or flat.

#include "core/services/Common.h"

namespace Platform::Core {

struct JackpotPoolValues {
    // FromDictionary fills these by position, so swapping two of them would swap two jackpots
    // without a compile error.
    double mini = 0;
    double minor = 0;
    double major = 0;
    double grand = 0;
};
RECORD(JackpotPoolValues, mini, minor, major, grand)

struct JackpotPoolData : JackpotPoolValues {
    std::string periodKey;
    // FromDictionary sets this just for the text "true", in any case and with or without spaces
    // around it; a 1 gives false.
    bool enabled = false;
    std::string platformId;
    std::int64_t timestamp = 0;

    /// For broadcasts, where a value that cannot be read is 0 and spoils nothing else.
    static JackpotPoolData FromDictionary(const Json& map);
};
DERIVED_RECORD(JackpotPoolData, JackpotPoolValues, periodKey, enabled, platformId, timestamp)

struct JackpotPoolResponse : JackpotPoolData {
    // An answer that leaves this out counts as a success.
    bool success = true;
    std::string message;
    std::optional<JackpotPoolData> data;

    // Without `data` the fallback copies the JackpotPoolData part of this object and drops the
    // rest. `success` is not looked at, so the caller has to check it.
    JackpotPoolData GetPoolData() const { return data.value_or(*this); }
};
DERIVED_RECORD(JackpotPoolResponse, JackpotPoolData, success, message, data)

struct JackpotStatusData {
    bool enabled = false;
};
RECORD(JackpotStatusData, enabled)

struct JackpotOpenData {
    std::string tier;
};
RECORD(JackpotOpenData, tier)

struct JackpotRawMetrics {
    std::string user_id;
    std::string username;
    double betAmount = 0;
    double ggr = 0;
    int sessionCount = 0;
    int activeDays = 0;
    int totalSpins = 0;
};
RECORD(JackpotRawMetrics, user_id, username, betAmount, ggr, sessionCount, activeDays, totalSpins)

/// What a projected and a past winner have in common.
struct JackpotPlacing {
    std::string user_id;
    std::string userId;
    std::string username;
    std::string tier;
    int rank = 0;
    // Kept as Json so that a number and a text are both accepted, and so that null can mark an
    // absent key, which a double with the default 0 could not. PrizeAmount and the methods beside
    // it convert on each call.
    Json rawPrizeAmount;
    Json rawPrizeAmountCamel;
    Json rawPrizePct;
    Json rawPrizePctCamel;
    Json rawCompositeScore;
    Json rawCompositeScoreCamel;
    std::optional<JackpotRawMetrics> raw_metrics;

    double PrizeAmount() const;
    double PrizePct() const;
    double CompositeScore() const;
};
RECORD(JackpotPlacing, user_id, userId, username, tier, rank, rawPrizeAmount, rawPrizeAmountCamel, rawPrizePct,
       rawPrizePctCamel, rawCompositeScore, rawCompositeScoreCamel, raw_metrics)
RECORD_KEY(JackpotPlacing, rawPrizeAmount, "prize_amount")
RECORD_KEY(JackpotPlacing, rawPrizeAmountCamel, "prizeAmount")
RECORD_KEY(JackpotPlacing, rawPrizePct, "prize_pct")
RECORD_KEY(JackpotPlacing, rawPrizePctCamel, "prizePct")
RECORD_KEY(JackpotPlacing, rawCompositeScore, "composite_score")
RECORD_KEY(JackpotPlacing, rawCompositeScoreCamel, "compositeScore")

struct JackpotProjectedWinnerData : JackpotPlacing {
    // The camelCase twin of raw_metrics, and the last place where Username looks.
    std::optional<JackpotRawMetrics> rawMetrics;

    std::string Username() const;
};
DERIVED_RECORD(JackpotProjectedWinnerData, JackpotPlacing, rawMetrics)

struct JackpotPreviewData {
    std::string pool_id;
    std::string poolId;
    std::string period_key;
    std::string periodKey;
    std::string status;
    // Optional, because a pool of zeros would otherwise look the same as a missing one.
    std::optional<JackpotPoolValues> final_pool;
    std::optional<JackpotPoolValues> finalPool;
    int eligible_player_count = 0;
    int eligiblePlayerCount = 0;
    // Missing and empty differ here: GetWinners turns to the camelCase list just when this one is
    // missing.
    std::optional<std::vector<JackpotProjectedWinnerData>> projected_winners;
    std::optional<std::vector<JackpotProjectedWinnerData>> projectedWinners;

    std::vector<JackpotProjectedWinnerData> GetWinners() const;
};
RECORD(JackpotPreviewData, pool_id, poolId, period_key, periodKey, status, final_pool, finalPool, eligible_player_count,
       eligiblePlayerCount, projected_winners, projectedWinners)

struct JackpotPreviewResponse : JackpotPreviewData {
    bool success = true;
    std::string message;
    // When set, GetPreviewData returns it unchanged. A camelCase list inside it stays in
    // projectedWinners, so read the winners through GetWinners.
    std::optional<JackpotPreviewData> data;

    /// Nothing when the answer has neither winners nor a pool.
    std::optional<JackpotPreviewData> GetPreviewData() const;
};
DERIVED_RECORD(JackpotPreviewResponse, JackpotPreviewData, success, message, data)

struct JackpotWinnersFilter {
    // A request without a filter, as HandleConnected makes it, uses these defaults.
    int limit = 10;
    std::string tier = "grand";
};
RECORD(JackpotWinnersFilter, limit, tier)

struct JackpotUserData {
    std::string username;
    std::string avatar;
};
RECORD(JackpotUserData, username, avatar)

struct JackpotPoolPeriodData {
    std::string period_key;
};
RECORD(JackpotPoolPeriodData, period_key)

struct JackpotWinnerItemData : JackpotPlacing {
    std::string id;
    std::string jackpot_pool_id;
    std::string avatar;
    // No method merges the two spellings of the status, so a reader has to look at both.
    std::string credit_status;
    std::string creditStatus;
    std::string period_key;
    std::string periodKey;
    std::string transaction_id;
    std::string failure_reason;
    std::string credited_at;
    std::string created_at;
    std::string createdAt;
    std::string updated_at;
    std::string updatedAt;
    std::optional<JackpotUserData> user;
    std::optional<JackpotPoolPeriodData> pool;

    std::string Username() const;
    std::string DateString() const;
};
DERIVED_RECORD(JackpotWinnerItemData, JackpotPlacing, id, jackpot_pool_id, avatar, credit_status, creditStatus,
               period_key, periodKey, transaction_id, failure_reason, credited_at, created_at, createdAt, updated_at,
               updatedAt, user, pool)

struct JackpotWinnersResponse {
    bool success = true;
    std::string message;
    // There is no flat form here, and a missing list looks the same as an empty one.
    std::vector<JackpotWinnerItemData> data;
};
RECORD(JackpotWinnersResponse, success, message, data)

} // namespace Platform::Core
