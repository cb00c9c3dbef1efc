// Which of the jackpot panel's two forms shows, and how one hands over to the other when a game turns.

#include "core/launch/GameLauncherManager.h"
#include "core/panels/jackpot/JackpotView.h"

namespace Platform::Core {

namespace {

// Both forms use this one length, and the delayed hide in TurnAway waits for it too, so the old
// form goes just as its fade ends.
constexpr float turnSeconds = 0.38f;
constexpr float turnedScale = 0.88f;

const ViewEntry<JackpotViewPortrait> entry{"JackpotViewPortrait"};

void HandleJackpotOpenedBroadcast(const JackpotOpenData& opening) {
    PlatformLogger::LogJackpot("[ACTION] Received 'jackpot:open' broadcast for tier '" + opening.tier +
                               "'. Refreshing active view...");
    // A tier name that ParseTier doesn't know opens the panel on the grand tier.
    JackpotView::Open(ParseTier(opening.tier));
}

const StartupHook listen(StartupPhase::BeforeFirstScene,
                         [] { JackpotFeed::OnJackpotOpened.Add(Forever(), HandleJackpotOpenedBroadcast); });

} // namespace

JackpotViewPortrait::JackpotViewPortrait() {
    keepAcrossScenes = true;
    excludeFromOrientationRotation = true;
}

void JackpotViewPortrait::Init() {
    JackpotView::Init();
    // This form is kept across scenes, so a change of scene won't close it; the end of the game
    // has to.
    GameLauncherManager::OnGameUnloaded.Add(this, [this] {
        if (IsShowing()) HideImmediate();
    });
}

void JackpotView::Open(JackpotTierType tier) {
    using Launcher = GameLauncherManager;
    const bool isInGame = Launcher::Instance()->IsInGame();
    PlatformLogger::LogJackpot(fmt::format(
        "[ACTION] JackpotView.Open called with tier: '{}'. IsInGame: {}, IsPortraitMode: {}, GamePortraitOnly: {}, "
        "GameLandscapeOnly: {}, GameBoth: {}",
        GetTierKey(tier), isInGame, Launcher::IsPortraitMode(), Launcher::ActiveGameIsPortraitOnly(),
        Launcher::ActiveGameIsLandscapeOnly(), Launcher::ActiveGameIsBothSupported()));
    // The lobby gets the landscape form. In a game, what the game supports comes before how the
    // screen is held: a landscape-only game gets landscape even while IsPortraitMode is true, and
    // one that supports both follows the screen.
    const bool portrait = isInGame && !Launcher::ActiveGameIsLandscapeOnly() &&
                          (Launcher::ActiveGameIsPortraitOnly() || Launcher::IsPortraitMode());
    if (portrait) UIManager::Instance()->ShowView<JackpotViewPortrait>({tier});
    else UIManager::Instance()->ShowView<JackpotView>({tier});
}

void JackpotView::HandleOrientationModeChanged(OrientationMode mode) {
    const bool toPortrait = mode == OrientationMode::Portrait;
    // A hidden form has nothing to hand over, and one that already has the wanted shape stays.
    if (!IsShowing() || toPortrait == IsPortrait() || !GameLauncherManager::ActiveGameIsBothSupported()) return;
    UIManager& ui = *UIManager::Instance();
    JackpotView& other = toPortrait ? *ui.GetView<JackpotViewPortrait>() : *ui.GetView<JackpotView>();
    PlatformLogger::Log("JackpotView",
                        fmt::format("[ORIENTATION SWITCH] Switching Jackpot overlay: {} -> {} (NewMode: {})",
                                    GetNode().Name(), other.GetNode().Name(), toPortrait ? "Portrait" : "Landscape"));
    // Both forms turn the same way. Towards portrait the old one goes from 0 to 90 while the new
    // one comes from -90 to 0.
    const float degrees = toPortrait ? 90 : -90;
    TurnAway(degrees);
    other.TurnIn(state, -degrees);
}

void JackpotView::TurnAway(float degrees) {
    KillCurrentTween();
    CanvasGroup& group = ViewAlphaGroup();
    group.blocksRaycasts = false;
    group.interactable = false;
    Node& frame = AnimationTargetTransform();
    for (const Tween& tween : {Tweens::Fade(group, 0, turnSeconds), Tweens::RotateFull(frame, degrees, turnSeconds),
                               Tweens::Scale(frame, turnedScale, turnSeconds)}) {
        tween.SetEase(Ease::InOutCubic).SetRealTime();
    }
    // The other form takes this one's place in the navigation path, and must not be closed along with it.
    UIManager::Instance()->OnViewClosed(*this);
    // The handle is kept so that OnBeforeShow can stop the wait. Without that, turning back within
    // 0.38 seconds would show this form again and then hide it.
    delayedHide = StartRoutine([this]() -> Routine {
        co_await WaitRealtime(turnSeconds);
        HideImmediate();
        ResetTransformProperties(true);
    });
}

void JackpotView::TurnIn(const State& handed, float fromDegrees) {
    // The handed state wins, and this form's own past winners fill only the gaps, since merge
    // leaves keys that are already there. If "grand" was handed over and this form holds "grand"
    // and "mini", the result has the handed "grand" and its own "mini".
    State merged = handed;
    merged.pastWinnersByTier.merge(state.pastWinnersByTier);
    Show({merged});
    // From here the turn alone drives the frame, so a tween that Show may have begun is dropped
    // first.
    KillCurrentTween();
    SetFullyVisible(false);
    BringToFrontSortingOrder();

    CanvasGroup& group = ViewAlphaGroup();
    group.alpha = 0;
    group.blocksRaycasts = false;
    group.interactable = false;
    Node& frame = AnimationTargetTransform();
    frame.SetRotation(fromDegrees);
    frame.SetScale(turnedScale);
    // The form takes input and enters the navigation path only once it stands upright.
    const Tween fade = Tweens::Fade(group, 1, turnSeconds).OnComplete([this] {
        ViewAlphaGroup().interactable = true;
        SetFullyVisible(true);
        ResetTransformProperties(true);
        UIManager::Instance()->OnViewOpened(*this);
    });
    for (const Tween& tween : {fade, Tweens::RotateFull(frame, 0, turnSeconds), Tweens::Scale(frame, 1, turnSeconds)}) {
        tween.SetEase(Ease::OutCubic).SetRealTime();
    }
}

} // namespace Platform::Core
