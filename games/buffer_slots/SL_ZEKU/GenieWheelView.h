#pragma once

#include "Messages.h"
#include "PanelClipPlayback.h"
#include "kit/slot_client/Client.h"
#include "kit/widgets/Pulse.h"
#include "kit/widgets/SpriteDigits.h"
#include "kit/widgets/TransitionFilm.h"

namespace Platform::Games::SL_ZEKU {

/// Turns its node slowly while nothing else moves it. A negative speed turns clockwise.
class ContinuousRotator : public Component {
public:
    float degreesPerSecond = -20;

    void StartRotating();
    void StopRotating() { isRotating = false; }
    bool IsRotating() const { return isRotating; }

private:
    void Awake() override;
    void Update() override;

    float currentAngle = 0;
    bool isRotating = true;
};

struct GenieWheelOptions {
    /// The wedges drawn on the wheel, in rim order.
    int sceneWedges = 18;
    /// The step of the sweep, from 1, at which each free-games mask covers its wedge again.
    std::vector<int> freeGamesRevealSteps = {18, 12, 6};
    float spinDuration = 6;
    int fullTurns = 5;
    /// The wheel's rotation at which wedge 0 stands under the pointer.
    float sliceZeroAngle = 10;
    bool slicesClockwise = true;
    bool spinClockwise = true;
    float undimSweepDuration = 2.5f;
    float freeGamesMaskFadeDuration = 0.5f;
    float winHighlightHold = 2;
    float dimFadeDuration = 0.4f;
    float dimHoldDuration = 0.3f;
    float entryCoverDuration = 0.6f;
    float entryUncoverDuration = 0.6f;
    float winnerCountUpDuration = 2;
    float winnerScaleUpDuration = 0.35f;
    /// The panel's clip starts this many frames before its scale-up ends.
    int winnerClipEarlyStartFrames = 2;
    float winnerScaleDownDuration = 1.2f;
    float winnerFadeDuration = 0.5f;
};

/// The genie wheel, which takes the reels' place when a result triggers it: wedge labels from the init's slices at the
/// total bet, checked against the drawn wedges; the entry, the wait for the start press, the sweep that lights the
/// wedges and the free-games wedges last, the spin onto the server's slice, the dim back to the reels, and the winner
/// panel that counts the prize up. The round decides when; the wheel only shows. It plays "wheel-sweep", "wheel-spin",
/// "wheel-win" and "winner".
class GenieWheelView : public Component {
public:
    GenieWheelView(const Slot::Client& client, Node& reelArea, GenieWheelOptions options = {});

    /// Keeps the slices and writes the labels; each mismatch with the drawn wedges is logged.
    void SetSlices(std::vector<WheelSlice> slices, double totalBet);
    void WriteLabels(double totalBet);
    void Freeze();
    /// `underCover` runs while the screen is covered; ends when the wheel shows.
    Routine PlayEntryTransition(std::function<void()> underCover);
    void ShowAwaitingStart();
    Routine PlayUndimSweep();
    /// Ends after the landing's highlight hold, or at once when the spin is refused.
    Routine SpinToSlice(int sliceIndex);
    /// `underCover` runs while the screen is dark.
    Routine PlayDimTransition(std::function<void()> underCover);
    void ResetStageToBase(bool keepsFeatureBackground);
    void SetFeatureBackground(bool on);
    void ResumeIdle();
    /// Ends when the count-up has.
    Routine ShowWinner(double amount);
    Routine CloseWinner();

    int SliceCount() const;
    float SliceStep() const { return 360.0f / float(std::max(SliceCount(), 1)); }
    /// The wheel's rotation at which a wedge stands under the pointer.
    float AngleOf(int slice) const;
    /// Where a spin from `start` onto `target` ends.
    float EndAngle(float start, float target) const;
    bool IsSpinning() const { return isSpinning; }
    bool IsWinnerShown() const { return winnerPanel->IsActiveSelf(); }
    /// The wedge that the mask of a reveal step covers.
    int SliceForRevealStep(int step) const;

private:
    struct SliceRefs {
        std::optional<SpriteDigits> amountText, multiplierText;
    };

    void CheckFreeGamesMasks() const;
    void PrepareWheelForFeature();
    void HideFreeGamesMasks();
    void SetWheelAngle(float angle) { wheel->SetRotation(angle); }
    void StopWinnerAnimations();

    GenieWheelOptions options;
    Ref<GameAudio> audio;
    Ref<Node> reelArea, stage, body, wheel, freeGamesMaskGroup, centreLoop, outerLoop, winHighlight, spinGlow;
    Ref<Image> wheelMask;
    std::vector<Ref<Node>> freeGamesMasks;
    Ref<ContinuousRotator> rotator;
    std::vector<SliceRefs> sliceRefs;
    std::vector<WheelSlice> slices;
    Ref<Node> featureBackground, entryCover, winnerPanel, winnerCard;
    Ref<TransitionFilm> fullScreenDim;
    SpriteDigits winnerAmountText;
    Tween spinTween, sweepTween, maskFade, entryMotion, winnerCountTween, winnerFadeTween;
    Ref<Pulse> loopPulse;
    /// The winner panel opens in step with its clip and closes on its reversed opening.
    PanelClipPlayback winnerClip;
    RoutineHandle winnerSequence;
    bool isSpinning = false;
};

/// "12.50" as a column of characters.
std::string StackedText(std::string_view text);

} // namespace Platform::Games::SL_ZEKU
