/*
 * Runs the chest game from the click to the congratulation popup. A click starts the Play routine,
 * which locks the chests, waits for the bonus and then hands the picked chest to Open for its
 * animation and coin. The pick does not decide the prize: rewardAmount is shown whichever index
 * was clicked. isOpening is the lock that turns further clicks away, and it is released here only
 * when TriggerBonus fails.
 */
#include "core/launch/minigames/chests/TreasureHuntView.h"

namespace Platform::Core {
namespace {

constexpr const char* idleAnim = "Idle";
constexpr const char* openAnim = "Open";
constexpr const char* loopAnim = "Loop";

constexpr float coinDelay = 0.35f;
constexpr float coinTime = 0.5f;
constexpr float coinRise = 120;
constexpr float coinOvershoot = 1.2f;
constexpr float coinSettleTime = 0.18f;
constexpr float coinBob = 8;

} // namespace

void TreasureHuntView::Init() {
    BaseMiniGameView::Init();
    for (std::size_t index = 0; index < chests.size(); ++index)
        chests[index].button->onClick.Add(this, [this, index] { OnChestClicked(index); });
}

void TreasureHuntView::OnSetupGame() {
    // headStart is raised before it is used, so the first chest is advanced by 0.6, the second by
    // 1.2 and the third by 1.8.
    for (float headStart = 0; const Chest& chest : chests) {
        chest.Play(idleAnim, true);
        // So that they do not all rattle at once.
        chest.skeletalAnim->SkeletalGraphic().Advance(headStart += 0.6f);
    }
}

void TreasureHuntView::SetOpening(bool opening) {
    isOpening = opening;
    for (const Chest& chest : chests) chest.button->SetInteractable(!opening);
}

void TreasureHuntView::OnChestClicked(std::size_t index) {
    if (!isOpening) StartRoutine(Play(index));
}

Routine TreasureHuntView::Play(std::size_t index) {
    // Locked before the first wait, so a second click cannot trigger another bonus while this one
    // is pending.
    SetOpening(true);
    PlayButtonClickSfx();
    PlatformLogger::Log(LogTag(), fmt::format("Chest {} clicked. Triggering bonus...", index));
    if (!co_await TriggerBonus()) co_return SetOpening(false);
    PlatformLogger::LogSuccess(LogTag(), fmt::format("Chest result: chest={}, reward={}", index, rewardAmount));
    co_await Open(chests.at(index));
    ShowCongratulationPopup();
}

Routine TreasureHuntView::Open(Chest chosen) {
    for (const Chest& chest : chests) {
        // Chest has no comparison of its own, so its button tells which one was picked.
        if (chest.button == chosen.button) continue;
        chest.skeletalAnim->GetNode().SetActive(false);
        chest.disabledObj->SetActive(true);
    }
    chosen.Play(openAnim, false);
    chosen.ShowCoin(rewardAmount);
    MiniGameAudio().PlayOneShotSfx("sfx/open");
    // Read after Play, so the length is that of the opening animation. The floor of 0.3 s keeps a
    // pause even if it is reported as zero.
    co_await WaitRealtime(std::max(chosen.skeletalAnim->GetAnimationDuration(), 0.3f));
    chosen.Play(loopAnim, true);
}

void TreasureHuntView::Chest::Play(std::string animation, bool loop) const {
    skeletalAnim->SetBoneData(skeletalAnim->SkeletalGraphic().GetRig(), std::move(animation));
    skeletalAnim->Play(loop);
}

void TreasureHuntView::Chest::ShowCoin(double amount) const {
    // Must be read before SetY moves the coin, because the coin settles and bobs around this
    // height.
    const float home = coin->Position().y;
    coinText->SetText("$" + MiniGameUtils::FormatAmount(amount));
    coin->SetActive(true);
    coin->SetScale(0.2f);
    coin->SetY(home - coinRise);
    coin->GetOrAdd<CanvasGroup>().alpha = 0;

    // Both lambdas hold their own refs instead of `this`: the Chest is a copy in Open's frame,
    // which can end before they run.
    const auto sparkle = [burst = burst] {
        burst->Play();
        MiniGameAudio().PlayOneShotSfx("sfx/coins");
    };
    const auto bob = [coin = coin, home] {
        Tweens::MoveY(*coin, home + coinBob, 0.9f)
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::endless, Loop::Yoyo)
            .SetRealTime();
    };
    // After 0.35 s unseen, the coin rises for 0.5 s to 24 above home at scale 1.2, then settles
    // for 0.18 s, so bob takes over at 1.03 s.
    Tweens::Sequence(coin)
        .AppendInterval(coinDelay)
        .AppendCallback(sparkle)
        .Append(Tweens::MoveY(*coin, home + coinRise * 0.2f, coinTime).SetEase(Ease::OutCubic))
        .Join(Tweens::Scale(*coin, coinOvershoot, coinTime).SetEase(Ease::OutCubic))
        .Join(Tweens::Fade(*coin, 1, coinTime * 0.3f))
        .Append(Tweens::MoveY(*coin, home, coinSettleTime).SetEase(Ease::InOutSine))
        .Join(Tweens::Scale(*coin, 1, coinSettleTime).SetEase(Ease::InOutSine))
        .SetRealTime()
        .OnComplete(bob);
}

} // namespace Platform::Core
