/*
 * Runs one round of the scratch game, from laying out the fan to the popup. A tap starts Choose,
 * which waits for the bonus and hands the amount to the chosen card; that card's own event then
 * leads to Finish. isCardSelected is the lock on the round: a refused bonus opens it again, a win
 * leaves it shut.
 */
#include "core/launch/minigames/scratch/ScratchCardView.h"

namespace Platform::Core {
namespace {

constexpr float cardSpacing = 220;
constexpr std::array petalAngles{9.0f, 3.0f, -3.0f, -9.0f};
constexpr std::array petalYOffsets{-15.0f, 0.0f, 0.0f, -15.0f};
constexpr float stepAside = 180;

} // namespace

void ScratchCardView::OnSetupGame() {
    for (std::size_t index = 0; index < cards.size(); ++index) {
        ScratchCardItem& card = *cards[index];
        // Centres the row on zero: four cards stand at -330, -110, 110 and 330.
        const float x = (float(index) - float(cards.size() - 1) / 2) * cardSpacing;
        card.SetupRestingState({x, petalYOffsets.at(index)}, petalAngles.at(index));
        card.OnCardClicked.Add(this, [this, index] { StartRoutine(Choose(index)); });
        card.OnScratched.Add(this, &ScratchCardView::PlayScratchSfx);
        card.OnScratchFinished.Add(this, &ScratchCardView::Finish);
    }
}

Routine ScratchCardView::Choose(std::size_t chosen) {
    // The flag is set before the first wait, so a second tap during the request ends here.
    if (std::exchange(isCardSelected, true)) co_return;
    MiniGameAudio().PlayOneShotSfx("sfx/flip");
    for (std::size_t index = 0; index < cards.size(); ++index) {
        ScratchCardItem& card = *cards[index];
        // The others part around the chosen card: if card 1 is picked from rest, card 0 goes from
        // -330 to -510 and card 2 from 110 to 290.
        if (index == chosen) card.AnimateAsSelected(0.45f);
        else card.AnimateAsDeselected(0.4f, card.GetNode().Position().x + (index < chosen ? -stepAside : stepAside));
    }
    if (co_await TriggerBonus()) {
        cards[chosen]->SetRewardAndEnableScratch(rewardAmount);
        hint->SetText("Scratch the card to reveal your prize!");
        co_return;
    }
    isCardSelected = false;
    for (const Ref<ScratchCardItem>& card : cards) card->AnimateToRestingState(0.35f);
    hint->SetText("Go back to the lobby to try again.");
}

void ScratchCardView::PlayScratchSfx() {
    if (Clock::RealTime() < nextScratchSfxAt) return;
    nextScratchSfxAt = Clock::RealTime() + 0.09;
    MiniGameAudio().PlayOneShotSfx("sfx/card", 0.6f);
}

void ScratchCardView::Finish() {
    isScratchFinished = true;
    PlatformLogger::Log(LogTag(), fmt::format("Scratch card completed! Won: {}", rewardAmount));
    burst->Play();
    MiniGameAudio().PlayOneShotSfx("sfx/reveal");
    ShowCongratulationPopup();
}

} // namespace Platform::Core
