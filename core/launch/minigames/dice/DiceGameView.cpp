/*
 * Plays one roll: it fills in the prize values, claims the bonus, and lets the die land on the
 * face that matches the claim. The result is known before the die moves, so the animation merely
 * shows it. LoadValues keeps the button disabled until tierCoins has arrived, and Play later uses
 * those values to find the winning index.
 */
#include "core/launch/minigames/dice/DiceGameView.h"

namespace Platform::Core {

void DiceGameView::Init() {
    BaseMiniGameView::Init();
    rollButton->onClick.Add(this, &DiceGameView::OnRollButtonClicked);
}

Routine DiceGameView::LoadValues() {
    rollButton->SetInteractable(false);
    tierCoins = co_await LoadTierCoins();
    rollButton->SetInteractable(true);
    // The button is enabled again by now, so the die can be rolled without values; the slots then
    // keep their "?".
    if (tierCoins.empty()) co_return;
    PlatformLogger::Log(LogTag(), fmt::format("Applying {} reward values for tier '{}'.", tierCoins.size(),
                                              MiniGameUtils::GetSpinType()));
    // The shorter list sets the limit: four values for six slots fill the first four.
    for (std::size_t index = 0; index < std::min(tierCoins.size(), rewardSlots.size()); ++index)
        rewardSlots[index].valueText->SetText("+" + MiniGameUtils::FormatAmount(tierCoins[index]));
}

void DiceGameView::OnRollButtonClicked() {
    if (!isRolling) StartRoutine(Play());
}

Routine DiceGameView::Play() {
    isRolling = true;
    rollButton->SetInteractable(false);
    PlayButtonClickSfx();
    PlatformLogger::Log(LogTag(), "Roll clicked. Triggering bonus...");
    const auto claim = co_await TriggerBonus();
    // A failed claim undoes both locks so the player can try again. After a win they stay in
    // place.
    if (!claim) {
        isRolling = false;
        rollButton->SetInteractable(true);
        co_return;
    }
    const int winningIndex = MiniGameUtils::ResolveRewardIndex(rewardAmount, tierCoins, claim->winningIndex);
    PlatformLogger::LogSuccess(LogTag(),
                               fmt::format("Roll result: winningIndex={}, reward={}", winningIndex, rewardAmount));
    // Capped to the last face, while the slot check below uses the uncapped index. With six faces
    // and slots, index 7 lands on face 5 and lights no slot.
    co_await RollTo(std::min(winningIndex, int(diceFaces.size()) - 1));

    if (winningIndex < int(rewardSlots.size())) {
        const RewardSlot& slot = rewardSlots[std::size_t(winningIndex)];
        slot.highlight->SetActive(true);
        Tweens::Scale(*slot.root, 1.1f, 0.3f).SetEase(Ease::OutBack);
    }
    burst->Play();
    MiniGameAudio().PlayOneShotSfx("sfx/reveal");
    ShowCongratulationPopup();
}

Routine DiceGameView::RollTo(int face) {
    // The last frame is swapped for the winning face before the start, so the animation comes to
    // rest on it. With 40 frames, the table sound below waits for frame 18.
    diceAnimation->textureArray.back() = diceFaces.at(std::size_t(face));
    diceAnimation->StartAnimation();
    MiniGameAudio().PlayOneShotSfx("sfx/whoosh");
    // The throw first touches the table a little before its middle.
    co_await WaitUntil([this] { return diceAnimation->FrameIndex() >= 0.45 * diceAnimation->textureArray.size(); });
    MiniGameAudio().PlayOneShotSfx("sfx/dice");
    co_await WaitWhile([this] { return diceAnimation->IsPlaying(); });
}

} // namespace Platform::Core
