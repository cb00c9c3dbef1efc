#pragma once

// The lobby's features: bonus spins, cashback, the leaderboard, referrals, power hour, music and comic bubbles.

#include "core/services/api/ApiResponse.h"

namespace Platform::Core {

struct BonusSpinTierData {
    /// "available", in any case, when the tier can be spun now.
    std::string status;
    std::string available_at;
    /// The prizes, in segment order.
    std::vector<double> coins;
};
RECORD(BonusSpinTierData, status, available_at, coins)

struct BonusSpinStatusData {
    std::optional<BonusSpinTierData> hourly;
    std::optional<BonusSpinTierData> daily;
    std::optional<BonusSpinTierData> weekly;
};
RECORD(BonusSpinStatusData, hourly, daily, weekly)

struct TriggerBonusSpinData {
    bool success = false;
    std::string message;
    std::string spun_at;
    double reward = 0;
    double rewardValue = 0;
    int winningIndex = 0;
    std::string rewardType;

    double RewardAmount() const { return reward != 0 ? reward : rewardValue; }
};
RECORD(TriggerBonusSpinData, success, message, spun_at, reward, rewardValue, winningIndex, rewardType)

struct CashbackRecordItem {
    std::string feature_id;
    std::string date;
    double bets = 0;
    double rewardValue = 0;
    std::string status;
    std::string reward_type;
};
RECORD(CashbackRecordItem, feature_id, date, bets, rewardValue, status, reward_type)

struct CashbackTierRule {
    double min = 0;
    /// Nothing for the top tier.
    std::optional<double> max;
    double reward = 0;
};
RECORD(CashbackTierRule, min, max, reward)

struct CashbackRulesData {
    std::string status;
    std::string nextCashbackAt;
    double divisor = 0;
    std::vector<CashbackTierRule> tiers;
};
RECORD(CashbackRulesData, status, nextCashbackAt, divisor, tiers)

struct ClaimCashbackData {
    /// Only an explicit false is a refusal.
    std::optional<bool> success;
    double amount = 0;
    std::string message;
};
RECORD(ClaimCashbackData, success, amount, message)

struct LeaderboardRankItem {
    std::string value;
    double score = 0;
};
RECORD(LeaderboardRankItem, value, score)

struct LeaderboardRankData {
    int userRank = 0;
    std::vector<LeaderboardRankItem> ranking;
    OrderedMap<std::string, std::string> rewards;
    std::string nextLeaderboardResult;
};
RECORD(LeaderboardRankData, userRank, ranking, rewards, nextLeaderboardResult)

struct LeaderboardHistoryItem {
    std::string id;
    double rewardValue = 0;
    std::string date;
    std::string rewardType;
};
RECORD(LeaderboardHistoryItem, id, rewardValue, date, rewardType)

struct ReferralRewardConfig {
    double referee = 0;
    std::vector<double> referrer_tiers;
};
RECORD(ReferralRewardConfig, referee, referrer_tiers)

struct ReferralAdminConfigData {
    std::string payout_trigger;
    std::optional<ReferralRewardConfig> ad_and_ref;
    std::optional<ReferralRewardConfig> ad_only;
    std::optional<ReferralRewardConfig> ref_only;
    double min_deposit_threshold = 0;
};
RECORD(ReferralAdminConfigData, payout_trigger, ad_and_ref, ad_only, ref_only, min_deposit_threshold)

struct PowerHourActiveData {
    std::string activationId;
    double multiplier = 0;
    bool optedIn = false;
    bool hasParticipated = false;
    double totalDeposit = 0;
    double totalBonus = 0;
    std::optional<double> requiredWithdrawBalance;
    double withdrawThreshold = 0;
    std::string windowStart;
    std::string windowEnd;
};
RECORD(PowerHourActiveData, activationId, multiplier, optedIn, hasParticipated, totalDeposit, totalBonus,
       requiredWithdrawBalance, withdrawThreshold, windowStart, windowEnd)

struct PowerHourScheduleData {
    std::string id;
    std::string name;
    std::string multiplier;
    std::string withdrawThreshold;
    int durationMins = 0;
    std::string startTime;
    std::string timezone;
    /// 0 is Sunday.
    std::vector<int> daysOfWeek;
    bool isActive = false;
    std::string createdAt;

    double MultiplierValue() const { return ParseAmount(multiplier).value_or(1); }
    double WithdrawThresholdValue() const { return ParseAmount(withdrawThreshold).value_or(1); }
};
RECORD(PowerHourScheduleData, id, name, multiplier, withdrawThreshold, durationMins, startTime, timezone, daysOfWeek,
       isActive, createdAt)

struct PowerHourCurrentData {
    std::optional<PowerHourActiveData> active;
    std::vector<PowerHourScheduleData> schedules;
    int bonusExpiryDays = 0;
};
RECORD(PowerHourCurrentData, active, schedules, bonusExpiryDays)

struct BackgroundMusicData {
    std::string id;
    std::string name;
    std::string url;
    std::string playerAudio;

    std::string GetAudioUrl() const { return FirstNotEmpty({playerAudio, url}); }
    bool HasPlayerAudio() const { return !IsBlank(playerAudio); }
};
RECORD(BackgroundMusicData, id, name, url, playerAudio)

struct ComicScriptsResponse : ApiResponse {
    OrderedMap<std::string, std::vector<std::string>> scripts;

    /// The lines under a key in any case; empty when there are none.
    std::vector<std::string> GetScripts(std::string_view key) const {
        for (const auto& [name, lines] : scripts) {
            if (!key.empty() && EqualsIgnoreCase(name, key)) return lines;
        }
        return {};
    }
};
DERIVED_RECORD(ComicScriptsResponse, ApiResponse, scripts)

} // namespace Platform::Core
