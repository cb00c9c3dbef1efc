/*
 * Shows one tier as ready, unavailable or counting down. Apply first sets the plain ready or
 * unavailable look, and CountDown then replaces the state text and clock until the target time,
 * when it makes the slot ready by itself without asking the server again.
 */
#include "core/launch/minigames/hub/BonusSpinSlot.h"

#include "core/launch/minigames/MiniGameUtils.h"

namespace Platform::Core {

void BonusSpinSlot::Apply(const std::optional<BonusSpinTierData>& tier) {
    const bool available = tier && EqualsIgnoreCase(tier->status, "available");
    SetAvailable(available);
    if (!tier) return;
    // The old countdown must end before a new one starts, or two routines would write to the same
    // clock.
    StopCountdown();
    // The maximum of an empty range is undefined, hence the check. Coins of 50, 200 and 100 give
    // the text for 200.
    prizeText->SetText(tier->coins.empty() ? ""
                                           : "Win up to " + MiniGameUtils::FormatAmount(std::ranges::max(tier->coins)));
    const auto availableAt = ParseIsoTime(tier->available_at);
    // A time that cannot be parsed starts no countdown, and the slot just stays unavailable.
    if (!available && availableAt) countdownRoutine = StartRoutine(CountDown(availableAt->utc));
}

Routine BonusSpinSlot::CountDown(TimePoint targetCountdownUtc) {
    stateText->SetText("NEXT SPIN IN");
    // The time left is taken from the clock on each pass, so late wake-ups do not add up. With
    // 61.9 s left it shows 00:01:01.
    while (Clock::Now() < targetCountdownUtc) {
        ShowTime(std::chrono::floor<std::chrono::seconds>(targetCountdownUtc - Clock::Now()));
        co_await WaitRealtime(1);
    }
    SetAvailable(true);
}

void BonusSpinSlot::SetAvailable(bool available) {
    playNowButton->SetInteractable(available);
    disableImage->SetActive(!available);
    readyGlow->SetActive(available);
    stateText->SetText(available ? "READY TO PLAY" : "NOT AVAILABLE");
    ShowTime({});
}

void BonusSpinSlot::ShowTime(std::chrono::seconds left) {
    // Hours are not split into days: 6 days and 5 hours come out as 149 hours.
    const std::chrono::hh_mm_ss time(left);
    hourText->SetText(FormatNumber(time.hours().count(), "D2"));
    minText->SetText(FormatNumber(time.minutes().count(), "D2"));
    secText->SetText(FormatNumber(time.seconds().count(), "D2"));
}

} // namespace Platform::Core
