#pragma once

#include "BigWinActors.h"
#include "kit/audio/GameAudio.h"
#include "kit/slot_client/WinPopup.h"

namespace Platform::Games::SL_YUXI {

/// The big win: its box comes up with the miner and his donkey beside it, the amount fades in and counts up, holds,
/// rises and fades, the actors jump out of view, and the box goes at once. It plays the cue "big-win" once as it comes,
/// cut off if the box goes first, and needs the pictures "fx/rays" and "big-win".
class BigWinPresentation : public Slot::WinPopup {
public:
    static BigWinPresentation& Build(Node& parent, GameAudio& audio, OCController& layout);
    BigWinPresentation(Node& presentation, GameAudio& audio, OCController& layout);

    /// Ends when the presentation has gone, after the actors' exit.
    Routine ShowBigWin(double win, double ratio) override;
    void CancelImmediate() override;
    bool IsSpecialWinActive() const { return isBigWinPresentationActive; }

    float bigWinAmountCountDuration = 1.5f;
    float bigWinAmountFadeDuration = 0.25f;
    float bigWinAmountExitMoveDistance = 30;
    float bigWinAmountExitMoveLeadTime = 0.5f;
    /// How long the presentation lasts, raised to what its amount's fades, count and rise need.
    float uwpAutoCloseDelay = 5;

private:
    void StopBigWinPresentationAnimation();
    void HideBigWinPresentationVisuals();

    Ref<GameAudio> audio;
    Ref<Node> bigWinPresentation;
    Ref<Label> bigWinPresentationAmount;
    Ref<CanvasGroup> bigWinAmountAlphaGroup;
    Ref<BigWinActors> actors;
    Vec2 bigWinPresentationAmountBasePosition;
    Tween bigWinAmountTween, bigWinAmountFadeTween, bigWinAmountMoveTween;
    bool isBigWinPresentationActive = false;
};

} // namespace Platform::Games::SL_YUXI
