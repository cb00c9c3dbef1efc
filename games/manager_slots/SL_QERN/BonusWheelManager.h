#pragma once

#include "ProgressiveWheel.h"
#include "kit/slot_manager/CoinFountain.h"

namespace Platform::Games::SL_QERN {

/// The prize wheel: it rises over the dimmed reels, waits for a tap, and turns to the slice that the server chose.
class BonusWheelManager : public Component {
public:
    BonusWheelManager(Node& panel, const Managed::Client& client, BonusStart& start);

    /// Writes the amounts of the instant prizes onto their slices.
    void InitializeSliceValues(const std::vector<WheelSlice>& slices);
    /// Ends when the overlay has closed.
    Routine PlayBonusWheel(PrizeWheelResult result, bool inFreeSpins);

private:
    void BuildWheel(Node& root);
    void BuildTouchToSpin(Node& root);
    void ResetWheel();
    Routine PlayTriggerIntro();
    Routine SpinToSlice(int sliceIndex);
    void StartGlowPulse();
    void CelebrateLanding();
    Routine PlayInstantWin(double winCash, bool inFreeSpins);
    Tween ExitBonusWheel();
    Routine CloseBonusObjects();
    void KillLoopTweens();

    Managed::Client client;
    Ref<BonusStart> start;
    Ref<ProgressiveWheel> progressive;
    Ref<Node> bonusWheelRoot, wheel, innerWheel, wheelBorder, touchToSpin, touchText, toSpinText, instantWin;
    Ref<Image> dimOverlay, ringGlow, glowPulse;
    Ref<RigGraphic> bgGlow, bubbleAnimation, loopBubble, landParticles;
    Ref<Label> instantWinText;
    std::vector<Ref<Label>> sliceTexts;
    std::vector<Ref<Managed::CoinFountainPool>> fountains;
    Tween idleRotateTween, touchPulseTween, ringPulseTween, glowPulseTween;
};

} // namespace Platform::Games::SL_QERN
