/*
 * Carries a mini game through its shared steps: `SetupGame` resets it, `TriggerBonus` claims the
 * prize, and `ShowCongratulationPopup` announces it. `rewardAmount` links them: setup gives it a
 * starting value, and a successful claim replaces that with the server's amount. Failed calls to
 * the server are logged and come back as an empty result, not as an exception.
 */
#include "core/launch/minigames/BaseMiniGameView.h"

#include "core/launch/minigames/MiniGameManager.h"
#include "core/launch/minigames/MiniGamesController.h"
#include "core/services/api/ApiManager.h"

namespace Platform::Core {

using namespace PlatformLogger;

MiniGameAudioController& BaseMiniGameView::MiniGameAudio() { return MiniGamesController::Instance()->Audio(); }

void BaseMiniGameView::SetupGame(double reward) {
    rewardAmount = reward;
    // A popup still due from the last round would otherwise appear over the new one.
    popupTimer.Cancel();
    OnSetupGame();
}

Task<std::vector<double>> BaseMiniGameView::LoadTierCoins() {
    const std::string userId = MiniGameUtils::GetUserId();
    if (userId.empty()) {
        LogWarning(LogTag(), "UserId is empty. Cannot load reward values.");
        co_return {};
    }
    const auto status = co_await ApiManager::Instance()->GetBonusSpinStatus(userId);
    if (!status) {
        LogError(LogTag(), "Failed to load reward values: " + status.error->message);
        co_return {};
    }
    const std::string spinType = MiniGameUtils::GetSpinType();
    // An answer without data and one without the chosen tier both end in the warning below and an
    // empty list.
    const auto tier = status.data ? MiniGameUtils::TierOf(*status.data, spinType) : std::nullopt;
    if (tier && !tier->coins.empty()) co_return tier->coins;
    LogWarning(LogTag(), fmt::format("No coins data for tier '{}'.", spinType));
    co_return {};
}

Task<std::optional<TriggerBonusSpinData>> BaseMiniGameView::TriggerBonus() {
    const std::string userId = MiniGameUtils::GetUserId();
    const std::string spinType = MiniGameUtils::GetSpinType();
    PlatformLogger::Log(LogTag(), fmt::format("Triggering bonus: user='{}', type='{}'", userId, spinType));
    const auto answer = co_await ApiManager::Instance()->TriggerBonusSpin(userId, spinType);
    if (!answer) {
        LogError(LogTag(), "Bonus failed: " + answer.error->message);
        co_return std::nullopt;
    }
    // A success without data becomes a default claim, so `nullopt` tells the caller of a failed
    // call and nothing else.
    const TriggerBonusSpinData claim = answer.data.value_or(TriggerBonusSpinData{});
    rewardAmount = claim.RewardAmount();
    MiniGameManager::Instance()->RewardValue = rewardAmount;
    LogSuccess(LogTag(), fmt::format("Bonus successful: Won {}", rewardAmount));
    hint->SetText("Good luck!");
    co_return claim;
}

void BaseMiniGameView::ShowCongratulationPopup() {
    hint->SetText("");
    popupTimer.Cancel();
    // The amount is read when the timer fires, not when it is set. Calling again within the 0.8
    // seconds starts the wait afresh, so one popup appears.
    const auto show = [this] { MiniGamesController::Instance()->ShowCongratulationPopup(rewardAmount); };
    popupTimer = After(this, 0.8, show, TimeBase::Real);
}

void BaseMiniGameView::HandleBackNavigation() {
    // Tested before the sounds are stopped, so a refused attempt leaves a running game as it was.
    if (IsActionInProgress()) return PlatformLogger::Log(LogTag(), "Back navigation blocked: game action in progress.");
    MiniGameAudio().StopWheelSpinLoop();
    MiniGameAudio().StopBgMusic();
    MiniGameManager::Instance()->ReturnToLobby();
}

} // namespace Platform::Core
