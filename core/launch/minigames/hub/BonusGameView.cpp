/*
 * Drives the bonus hub from a status cached per player. Opening the view resets the slots, draws
 * the cached status if there is one, and fetches a fresh one that replaces it. The cache is
 * static, so it outlives the view and can be filled by PreloadData before the hub is opened.
 * Replies pass through Remember, which checks that they still belong to the current player, before
 * they reach the slots.
 */
#include "core/launch/minigames/hub/BonusGameView.h"

#include "core/launch/minigames/MiniGameManager.h"
#include "core/launch/minigames/MiniGameUtils.h"
#include "core/launch/minigames/hub/FreeGameView.h"
#include "core/services/Services.h"
#include "core/ui/UIManager.h"

namespace Platform::Core {
namespace {

constexpr std::string_view Tag = "BonusGameView";

const ViewEntry<BonusGameView> entry{"BonusGameView"};

} // namespace

BonusGameView::BonusGameView() {
    hideOnWake = true;
    inAnimation = ViewInAnimationType::ScaleFade;
}

void BonusGameView::Init() {
    instance = this;
    closeButton->onClick.Add(this, &BonusGameView::Hide);
    // The slot is captured by value, as the loop variable is gone by the time of a click.
    for (const Ref<BonusSpinSlot>& slot : slots)
        slot->playNowButton->onClick.Add(this, [this, slot] { OnPlayNowClicked(*slot); });
}

void BonusGameView::Start() {
    BaseCanvasView::Start();
    PreloadData();
}

void BonusGameView::PreloadData() {
    const std::string userId = MiniGameUtils::GetUserId();
    if (userId.empty()) return;
    // Static and tied to Forever() rather than to a view, so the reply is cached even if no hub
    // exists. That is why the callback checks instance before it touches the screen.
    ApiManager::Instance()->GetBonusSpinStatus(userId).Then(
        Forever(),
        [userId](const std::optional<BonusSpinStatusData>& status) {
            Remember(userId, status);
            if (instance && instance->IsShowing()) instance->ApplyCachedStatus();
        },
        [](const ApiError& error) {
            PlatformLogger::LogWarning(Tag, "Failed to preload bonus spin status: " + error.message);
        });
}

void BonusGameView::OnBeforeShow() {
    BaseCanvasView::OnBeforeShow();
    // Clears what the last opening left, which may belong to another player. It has to come before
    // the cached status is applied, or it would wipe that.
    for (const Ref<BonusSpinSlot>& slot : slots) slot->Apply(std::nullopt);
    // The loading state is shown only when there is nothing cached to look at meanwhile.
    SetLoadingActive(!CachedStatus());
    ApplyCachedStatus();
    FetchStatus();
}

void BonusGameView::OnBeforeHide() {
    BaseCanvasView::OnBeforeHide();
    // Nothing is lost by stopping: the countdowns aim at a fixed time, and the next opening starts
    // them again from the status.
    for (const Ref<BonusSpinSlot>& slot : slots) slot->StopCountdown();
}

void BonusGameView::FetchStatus() {
    const std::string userId = MiniGameUtils::GetUserId();
    if (userId.empty()) return PlatformLogger::LogWarning(Tag, "UserId is empty. Cannot fetch bonus spin status.");
    PlatformLogger::Log(Tag, "Fetching bonus spin status for userId: " + userId);
    ApiManager::Instance()->GetBonusSpinStatus(userId).Then(
        this,
        [this, userId](const std::optional<BonusSpinStatusData>& status) {
            Remember(userId, status);
            HideLoadingSpinner();
            ApplyCachedStatus();
        },
        [this](const ApiError& error) {
            // A failed fetch leaves the cache and the slots as they were.
            HideLoadingSpinner();
            PlatformLogger::LogError(Tag, "Failed to fetch bonus spin status: " + error.message);
        });
}

void BonusGameView::Remember(const std::string& userId, const std::optional<BonusSpinStatusData>& status) {
    // The player may have changed while the request was under way. A reply for player A that
    // arrives once B is signed in is dropped and leaves B's cache alone.
    if (userId != MiniGameUtils::GetUserId()) return;
    if (status) cachedStatusData = PlayerStatus{userId, *status};
    else cachedStatusData.reset();
}

const BonusSpinStatusData* BonusGameView::CachedStatus() {
    // The hours of the player who signed out are not the next one's.
    if (!cachedStatusData || cachedStatusData->userId != MiniGameUtils::GetUserId()) return nullptr;
    // Points into the static cache, so it must not be kept past the next call of Remember.
    return &cachedStatusData->status;
}

void BonusGameView::ApplyCachedStatus() {
    const BonusSpinStatusData* status = CachedStatus();
    if (!status) return;
    for (const Ref<BonusSpinSlot>& slot : slots) slot->Apply(MiniGameUtils::TierOf(*status, slot->spinType));
}

void BonusGameView::OnPlayNowClicked(const BonusSpinSlot& slot) {
    // Set before the next view opens, since the choice of game there does not carry the tier with
    // it.
    MiniGameManager::Instance()->SelectedSpinType = slot.spinType;
    PlatformLogger::Log(Tag,
                        fmt::format("Play Now clicked for spin type: '{}'. Opening FreeGameView...", slot.spinType));
    UIManager::Instance()->ShowView<FreeGameView>();
}

} // namespace Platform::Core
