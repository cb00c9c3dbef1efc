/*
 * Spins two wheels to a result card, lights the winning spots on the bet board and settles what
 * becomes of the bonus badge. One coroutine carries the whole presentation: it turns the wheels,
 * draws the card over them, hands it to the win history and then lights the spots, with fixed
 * waits in between. A new spin clears the last one's wheels and lights but keeps the bonus, which
 * must be set before the end of the spin reads it. The full reset also stops the coroutine and
 * takes down the badges and win rays.
 */
#include "AnimationManager.h"
#include "BetManager.h"
#include "WinHistoryController.h"

namespace Platform::Games::ML_PIRO {

// At 30 degrees a segment a full turn has 12 of them.
constexpr float SegmentDeg = 30, ExtraSpins = 3, SpinDuration = 6;
// The first segments of the pictures. A wheel always stops on the first one that matches.
const std::vector<std::string> OuterLayout{"Q", "J", "K"};
const std::vector<std::string> InnerLayout{"diamonds", "spades", "hearts", "clubs"};

// The value's place in the layout times 30 degrees: "J" gives 30, "hearts" gives 60. A rank that
// is not listed would give 90, the angle just past the list, so SpinWheels checks both names
// first.
static float AngleOf(const std::vector<std::string>& layout, const std::string& value) {
    return SegmentDeg * float(std::ranges::find(layout, value) - layout.begin());
}

AnimationManager::AnimationManager(Node& node, Table& parts) : table(parts) {
    Picture(node, "Halo", {.size = {860, 860}, .sprite = "fx/glow", .color = Gold.WithAlpha(0.4f)});
    OuterWheel_Rect = Picture(node, "OuterWheel", {.size = {560, 560}, .sprite = "wheel/outer"}).GetNode();
    InnerWheel_Rect = Picture(node, "InnerWheel", {.size = {370, 370}, .sprite = "wheel/inner"}).GetNode();
    Picture(node, "Rim", {.size = {620, 620}, .sprite = "wheel/rim"});
    GreenObject = Group(node, "Result", {.size = {620, 620}});
    GreenObject->SetActive(false);
    Picture(node, "Pointer", {.at = {0, 300}, .size = {56, 68}, .sprite = "wheel/pointer"});
}

void AnimationManager::WheelAnimation(const StatEntry& card) {
    ResetAnimationUI();
    RestartRoutine(spin, SpinWheels(card));
}

// Takes the card by value, because the coroutine goes on after its caller has returned and a
// reference could dangle.
Routine AnimationManager::SpinWheels(StatEntry card) {
    if (!IsAmong(OuterLayout, card.resultCard) || !IsAmong(InnerLayout, card.resultSuit)) {
        Log::Error("AnimationManager: No segment found for card={} suit={}", card.resultCard, card.resultSuit);
        co_return;
    }
    const float outer = AngleOf(OuterLayout, card.resultCard), inner = AngleOf(InnerLayout, card.resultSuit);
    co_await Wait(0.7);
    OuterWheel_Rect->SetRotation(0);
    InnerWheel_Rect->SetRotation(0);
    table.audioManager->Play("WheelSpin");
    // For the J of hearts the outer wheel turns to -1110 degrees in 8 seconds, and the inner one
    // the other way to 1140 in 10. The waits of 8 and 2 seconds below follow these times, so they
    // have to change together.
    Tweens::RotateFull(*OuterWheel_Rect, -(360 * ExtraSpins + outer), SpinDuration + 2).SetEase(Ease::OutSine);
    Tweens::RotateFull(*InnerWheel_Rect, 360 * ExtraSpins + inner, SpinDuration + 4).SetEase(Ease::OutSine);
    co_await Wait(SpinDuration + 2);
    // The same places without the turns, so that the next spin starts from them.
    Tweens::Kill(OuterWheel_Rect);
    OuterWheel_Rect->SetRotation(-outer);
    co_await Wait(2);
    Tweens::Kill(InnerWheel_Rect);
    InnerWheel_Rect->SetRotation(inner);
    co_await Wait(0.2);
    table.audioManager->StopSource("game");
    co_await Wait(0.2);
    WheelResultEffects(card);
    table.winHistoryController->OnResult(card);
    co_await ResultCardAnimation(card);
}

void AnimationManager::WheelResultEffects(const StatEntry& card) {
    GreenObject->DestroyChildren();
    Picture(*GreenObject, "Highlight", {.size = {620, 620}, .sprite = "wheel/highlight"});
    Mark(*GreenObject, card.resultCard, {0, 228}, 78, Color::White);
    Mark(*GreenObject, card.resultSuit, {0, 142}, 54, Color::White);
    Mark(*GreenObject, card.resultCard, {-34, 0}, 80, Color::White);
    Mark(*GreenObject, card.resultSuit, {36, 0}, 64, Color::White);
    GreenObject->SetActive(true);
}

Routine AnimationManager::ResultCardAnimation(StatEntry card) {
    Log::Info("Result: {} of {}", card.resultCard, card.resultSuit);
    table.audioManager->Play("voice/" + card.resultCard + "_" + card.resultSuit);
    std::vector<std::string> staked;
    for (const std::string& option : WinningOptions(card)) {
        const BetButton& spot = *table.betManager->Find(option);
        spot.glow->SetActive(true);
        (spot.total > 0 ? spot.WinAnimationObject : spot.coinShower)->SetActive(true);
        // Staked spots start one frame apart. A winning spot without a stake gets the coin shower
        // and no pause.
        if (spot.total <= 0) continue;
        staked.push_back(option);
        co_await NextFrame();
    }
    co_await Wait(0.7);
    isCardWinAnimationComplete = true;
    if (!bonusposition.empty()) TriggerBonusOnWinningSlots(staked);
}

void AnimationManager::ShowBonusCards(const std::string& betOption, int bonusMultiplier) {
    Log::Info("Bet locked! Reveal bonus cards.");
    // Of several bonuses the last one called stays.
    bonusposition = betOption;
    const BetButton* spot = table.betManager->Find(betOption);
    if (!spot) return;
    spot->multiplier->SetText(fmt::format("{0}x", bonusMultiplier));
    Node& badge = spot->badge->GetNode();
    badge.SetActive(true);
    badge.SetScale(5);
    Tweens::Scale(badge, 1.f, 0.6f);
}

// The badge plays only if its spot won and holds a stake; otherwise all badges are hidden. Since
// `staked` lists only options found on the board, the lookup needs no null check.
void AnimationManager::TriggerBonusOnWinningSlots(const std::vector<std::string>& staked) {
    if (IsAmong(staked, bonusposition)) {
        Log::Info("AnimationManager: Triggering bonus animation on slot [{}]", bonusposition);
        return table.betManager->Find(bonusposition)->badge->StartAnimation();
    }
    if (staked.empty()) Log::Info("AnimationManager: No winning bets — clearing bonus symbols.");
    else Log::Info("AnimationManager: Player did not bet on the bonus slot — clearing bonus symbols.");
    for (const BetButton& spot : table.betManager->spots) spot.badge->GetNode().SetActive(false);
}

void AnimationManager::ResetAnimationUI() {
    isCardWinAnimationComplete = false;
    GreenObject->SetActive(false);
    Tweens::Kill(OuterWheel_Rect, true);
    Tweens::Kill(InnerWheel_Rect, true);
    table.audioManager->Stop("WheelSpin");
    for (const BetButton& spot : table.betManager->spots) {
        spot.glow->SetActive(false);
        spot.coinShower->SetActive(false);
    }
}

void AnimationManager::ResetAnimations() {
    // Stopped first, so that the coroutine cannot light anything again after the clearing.
    spin.Stop();
    ResetAnimationUI();
    for (const BetButton& spot : table.betManager->spots) {
        spot.badge->GetNode().SetActive(false);
        spot.WinAnimationObject->SetActive(false);
    }
    bonusposition.clear();
}

} // namespace Platform::Games::ML_PIRO
