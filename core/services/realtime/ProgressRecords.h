/*
 * Holds the level, reward and daily-task data exchanged with the server, with a `RECORD` list of
 * the fields beside each struct. Members start out empty, zero or false, so a fresh record claims
 * nothing: no level, no available reward, no successful claim.
 */
#pragma once

// Levels and daily tasks. Their panels ask for them and listen through `FeatureChannel`.

#include "core/services/Common.h"

namespace Platform::Core {

/// "level-up"
struct LevelUpProgressData {
    int level = 0;
    std::string tier;
    int currentXp = 0;
    int xpToNextLevel = 0;
};
RECORD(LevelUpProgressData, level, tier, currentXp, xpToNextLevel)

/// A list in "levelUp-rewards-data".
struct LevelUpRewardData {
    std::string id;
    // Text here, while `LevelUpProgressData::level` is a number, so comparing the two needs a
    // conversion.
    std::string level;
    std::string status;
    std::string description;
    std::string rewardType;
    std::string rewardValue;
    int nextLevelXp = 0;
    bool isAvailable = false;
    bool isClaimed = false;
    std::string claimedAt;
};
RECORD(LevelUpRewardData, id, level, status, description, rewardType, rewardValue, nextLevelXp, isAvailable, isClaimed,
       claimedAt)

struct DailyTaskCondition {
    std::string type;
    int count = 0;
    double amount = 0;
};
RECORD(DailyTaskCondition, type, count, amount)

struct DailyTaskProgress {
    std::string status;
    double value = 0;
};
RECORD(DailyTaskProgress, status, value)

/// A list in "daily-tasks-update".
struct DailyTaskData {
    std::string id;
    std::string taskKey;
    std::string title;
    std::string description;
    int xpReward = 0;
    std::string rewardType;
    std::string rewardValue;
    // Optional, so that a task without a condition differs from one whose count and amount are
    // zero. The same holds for the progress.
    std::optional<DailyTaskCondition> condition;
    std::optional<DailyTaskProgress> userProgress;
};
RECORD(DailyTaskData, id, taskKey, title, description, xpReward, rewardType, rewardValue, condition, userProgress)

/// The acknowledgement of "claim-daily-task" and "claim-levelUp-reward".
struct SocketClaimResponse {
    bool success = false;
    std::string error;
    // Left as raw JSON because two different claims share this answer.
    Json data;
};
RECORD(SocketClaimResponse, success, error, data)

} // namespace Platform::Core
