/*
 * Counts a win up on screen and changes the artwork as the amount passes set multiples of the
 * total bet. StartPopup clears the last run and starts Count, which hands each new amount to
 * CheckTier. The count ends by itself or by a tap, and both ways go through CompleteCount and then
 * the same timed close. ClosePopup is the one way out, and it runs the caller's callback.
 * isCounting decides what a tap does, and activePhase only rises during a run, so the artwork
 * never steps back.
 */
#include "WinTypePopup.h"

#include "engine/base/Multiples.h"
#include "kit/widgets/WithinWindow.h"

namespace Platform::Games::SL_DUMO {

WinTypePopup::WinTypePopup(Node& layer, GameAudio& sound) : audio(sound) {
    Node& display = Group(layer, "WinTypePopup");
    winDisplayObject = display;
    Backdrop(display, "Shade", {.color = Rgb(0x000000, 0.72f)});
    CelebrationRays(
        display,
        {.at = {0, 90}, .size = 1300, .color = Rgb(0xffc23d), .degreesPerSecond = 0, .blend = Blend::Additive});
    Node& tier = Group(display, "Tier", {.at = {0, 170}, .size = {900, 420}});
    winTypeObject = tier;
    tierImage = Picture(tier, "Art", {.size = {900, 420}});
    // Begins without frames; SwitchTier puts in the set for the tier reached.
    ImageAnimation::On(*tierImage, {}, true);
    Image& dollar = Picture(display, "Dollar", {.at = {0, -330}, .size = {170, 170}});
    dollarAnimation = ImageAnimation::On(dollar, Frames::Named("dollars"), true);
    dollarObject = dollar.GetNode();
    Node& amount = Group(display, "Amount", {.at = {0, -150}, .size = {900, 170}});
    winTextObject = amount;
    winText = Title(amount, "Value", {.size = {900, 170}, .fontSize = 150});
    ButtonArea(display, "Skip").onClick.Add(this, [this] { OnScreenClicked(); });
    display.SetActive(false);
    tier.SetActive(false);
    dollar.GetNode().SetActive(false);
}

void WinTypePopup::StartPopup(double winAmount, double totalBetAmount, bool isAuto, std::function<void()> onComplete) {
    audio->Play("winTypeLoop");
    finalWinAmount = winAmount;
    totalBet = totalBetAmount;
    isAutoMode = isAuto;
    onCompleteCallback = std::move(onComplete);
    isCounting = true;
    currentWinCount = 0;
    activePhase = 0;
    winText->SetText("0.00");
    winDisplayObject->SetActive(true);
    winDisplayObject->SetAsLastSibling();
    winTextObject->SetScale(1);
    winTypeObject->SetActive(false);
    dollarObject->SetActive(false);
    if (auto* frames = tierImage->GetNode().Get<ImageAnimation>()) frames->StopAnimation();
    // A count or a timed close left from an earlier run would otherwise write over this amount or
    // shut this popup early.
    countRoutine.Stop();
    autoCloseRoutine.Stop();
    // A bet of zero or less gives a ratio of 0, and so the shortest count, instead of a division
    // by zero.
    const float ratio = float(totalBet > 0 ? finalWinAmount / totalBet : 0);
    const float span = float(megaWinThreshold - enableWinThreshold);
    const float t = span == 0 ? 0 : std::clamp((ratio - float(enableWinThreshold)) / span, 0.f, 1.f);
    // With the default settings a win of 3 bets or less counts for 1 s and one of 50 or more for 6
    // s. In between it is linear: 26.5 bets give t = 23.5 / 47 = 0.5, so 1 + 0.5 * 5 = 3.5 s.
    duration = minCountDuration + t * (maxCountDuration - minCountDuration);
    const std::string plain = FormatNumber(finalWinAmount);
    const std::size_t point = plain.find('.');
    // The decimals are settled once from the final amount, so the text keeps its form while
    // counting: "12.345" has three digits after the point and gets F3, "12.5" has one and gets F2.
    numberFormat = point != std::string::npos && plain.size() - point - 1 >= 3 ? "F3" : "F2";
    countRoutine = StartRoutine(Count());
}

Routine WinTypePopup::Count() {
    for (double elapsed = 0; elapsed < duration;) {
        co_await NextFrame();
        elapsed += Clock::DeltaTime();
        // The last frame usually overshoots the duration; the clamp keeps the amount from passing
        // the final win.
        const double progress = std::clamp(elapsed / duration, 0.0, 1.0);
        currentWinCount = finalWinAmount * progress;
        winText->SetText(FormatNumber(currentWinCount, numberFormat));
        winTextObject->SetScale(float(1 + 0.2 * progress));
        CheckTier(currentWinCount);
    }
    CompleteCount();
    autoCloseRoutine = StartRoutine([this]() -> Routine {
        co_await Wait(autoCloseDelay);
        ClosePopup();
    });
}

void WinTypePopup::CompleteCount() {
    isCounting = false;
    currentWinCount = finalWinAmount;
    winText->SetText(FormatStaticValue(finalWinAmount));
    Kill(*winTextObject);
    winTextObject->SetScale(1.2f);
    // A tap can skip the amounts between, so the tier is checked again on the full win.
    CheckTier(finalWinAmount);
}

void WinTypePopup::CheckTier(double amount) {
    const double ratio = MultipleOf(amount, totalBet);
    // Separate ifs let one call climb several tiers: a tap at the start of a 30-bet win goes to
    // phase 1, shows the dollar, then moves to phase 2 and stops there.
    if (ratio >= bigWinThreshold && activePhase < 1) SwitchTier(1);
    if (ratio >= dollarThreshold && !dollarObject->IsActiveSelf()) {
        dollarObject->SetActive(true);
        dollarAnimation->StartAnimation();
    }
    if (ratio >= hugeWinThreshold && activePhase <= 1) SwitchTier(2);
    if (ratio >= megaWinThreshold && activePhase <= 2) SwitchTier(3);
}

void WinTypePopup::SwitchTier(int phase) {
    // Set before the early returns, so a tier without artwork still counts as reached and is not
    // tried again on each frame.
    activePhase = phase;
    winTypeObject->SetActive(true);
    ImageAnimation* frames = tierImage->GetNode().Get<ImageAnimation>();
    if (!frames) return;
    // The new tier's frames carry on from the frame shown, so that its artwork changes without restarting its cycle.
    const int shown = frames->IsPlaying() ? std::max(frames->CurrentFrame(), 0) : 0;
    frames->StopAnimation();
    // Phases count from 1 and the array from 0; at() throws for a phase outside 1 to 3.
    static constexpr std::array<const char*, 3> tiers{"big-win", "huge-win", "mega-win"};
    frames->textureArray = Frames::Named(tiers.at(phase - 1)).textureArray;
    if (frames->textureArray.empty()) return;
    frames->StartAnimationAt(shown);
}

void WinTypePopup::OnScreenClicked() {
    if (!winDisplayObject->IsActiveSelf()) return;
    if (isCounting) {
        // Stopped first, so that the count cannot put a smaller amount back over the final one.
        countRoutine.Stop();
        CompleteCount();
        autoCloseRoutine.Stop();
        autoCloseRoutine = StartRoutine([this]() -> Routine {
            co_await Wait(autoCloseDelay);
            ClosePopup();
        });
        return;
    }
    ClosePopup();
}

void WinTypePopup::ClosePopup() {
    audio->Stop("winTypeLoop");
    countRoutine.Stop();
    autoCloseRoutine.Stop();
    if (auto* frames = tierImage->GetNode().Get<ImageAnimation>()) frames->StopAnimation();
    dollarAnimation->StopAnimation();
    winDisplayObject->SetActive(false);
    // The callback is taken out before it runs, so a second close cannot run it again, and a
    // callback that starts the next popup does not lose the new one it sets.
    if (auto callback = std::exchange(onCompleteCallback, {})) callback();
}

} // namespace Platform::Games::SL_DUMO
