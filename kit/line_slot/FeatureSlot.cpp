// The round of a feature slot after its reels stand; see FeatureSlot.h.

#include "kit/line_slot/FeatureSlot.h"

namespace Kit::LineSlot {

// The parameter `feature` hides the member of that name in this body and has been moved from, so
// anything added here must read the options through `this->feature`.
FeatureSlot::FeatureSlot(const Cabinet& cabinet, SlotOptions options, FeatureSlotOptions feature)
    : SlotBehaviour(cabinet, std::move(options)), feature(std::move(feature)) {
    reelSteps = std::make_unique<ReelSteps>(*this);
    winLines = std::make_unique<FeatureLinesOf<FeatureSlot>>(*this);
}

Routine FeatureSlot::ReelSteps::StartReels() {
    slot.OnReelsStarting();
    co_await ReelsOf::StartReels();
}

Routine FeatureSlot::ReelSteps::StopReel(int reel) {
    const FeatureSlotOptions& feature = slot.feature;
    slot.reels->StopReel(reel);
    // The sound ends before the gap is waited out. With 5 reels this is the stop of reel 4.
    if (feature.spinSoundEndsAtLastStop && reel == slot.reels->Options().reels - 1) slot.audio->StopWLAaudio();
    // The toggle is read at each reel's stop, so a quick stop asked for midway shortens the gaps
    // still to come, but not one already being waited.
    co_await Wait(slot.StopSpinToggle ? feature.quickStopGap : slot.options.stopGap, feature.stopClock);
    co_await slot.AfterReelStop(reel);
}

void FeatureSlot::ReelSteps::PlaceResult() {
    ReelsOf::PlaceResult();
    if (slot.feature.featuresLightOnResult) slot.winLines->CheckForFeaturesAnimation();
}

Routine FeatureSlot::Tail() {
    OnReelsRested();
    // The same option guards the call in `PlaceResult`, so the features are lit from one of the
    // two places and not from both.
    if (!feature.featuresLightOnResult) winLines->CheckForFeaturesAnimation();
    winLines->CheckPayoutLineBackend();
    // One of the two `Settle` calls runs in a round. This one comes before `PlayFeature`, the
    // later one after the popups.
    if (feature.settlesBeforePopups) Settle(false);
    co_await PlayFeature();
    const double shownAt = Clock::Time(TimeBase::Game);
    co_await PresentWin();
    if (!feature.settlesBeforePopups) Settle(false);
    // With `leastAfterWin` at 3 and popups that took 1.2 s, 1.8 s are left to wait; popups of 4 s
    // leave -1 and no wait.
    const double rest = feature.leastAfterWin - (Clock::Time(TimeBase::Game) - shownAt);
    if (result.winAmount > 0 && rest > 0) co_await Wait(rest);
    runs->AwardFreeSpins();
}

Routine FeatureSlot::PresentWin() {
    const std::optional<WinTier> tier = awards->WinTierOfResult();
    // The count-up is started, not awaited: it runs beside the tier's popup, and without a tier
    // this routine ends while the text still counts.
    if (result.winAmount > 0 || feature.count.countsLosses) CountUp(result.winAmount, CountSeconds(tier));
    if (tier) co_await PresentTier(*tier, result.winAmount);
}

void FeatureSlot::CountUp(double target, float seconds) {
    countTween.Kill();
    const std::string& format = feature.count.format;
    // `format` is captured as a copy because the tween calls this after the function has returned.
    const auto show = [this, format](double value) { controls.TotalWin_text->SetText(FormatNumber(value, format)); };
    show(0);
    // The floor of 0.01 s keeps the duration above zero when a hook gives 0 seconds.
    countTween = Tweens::Number(this, 0, target, std::max(seconds, 0.01f), show).SetEase(feature.count.ease);
}

void FeatureSlot::ShowCountedWin(double value) {
    countTween.Kill();
    controls.TotalWin_text->SetText(FormatNumber(value, feature.count.format));
}

} // namespace Kit::LineSlot
