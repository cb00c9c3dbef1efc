/*
 * Plays the big win as one timed routine over a backdrop, a card with the amount, and the two
 * actors. ShowBigWin clears the last showing, then fades the amount in, counts it up, holds, lifts
 * it and fades it out, and waits for the actors to leave before it hides everything. Each tween
 * runs beside a wait of matching length, both in real time. CancelImmediate goes through the same
 * closing steps at once, without the actors' exit.
 */
#include "BigWinPresentation.h"

#include "TransitionController.h"
#include "kit/popups/Dialog.h"
#include "kit/popups/Plate.h"
#include "kit/widgets/WithinWindow.h"

namespace Platform::Games::SL_YUXI {

BigWinPresentation& BigWinPresentation::Build(Node& parent, GameAudio& audio, OCController& layout) {
    return parent.Add<BigWinPresentation>(Backdrop(parent, "BigWin"), audio, layout);
}

BigWinPresentation::BigWinPresentation(Node& presentation, GameAudio& sounds, OCController& layout)
    : audio(sounds), bigWinPresentation(presentation) {
    const Color light = Assets::GetColor("accent");
    CelebrationRays(presentation, {.size = 1700, .color = light.WithAlpha(0.55f), .degreesPerSecond = 18});
    Node& card = presentation.AddChild("Card");
    CelebrationPlate(card, {940, 500});
    Picture(card, "Title", {.at = {0, 250}, .size = {1000, 280}, .sprite = "big-win"});
    bigWinPresentationAmount = Title(card, "Winamount", {.size = {820, 210}, .fontSize = 180});
    bigWinAmountAlphaGroup = bigWinPresentationAmount->GetNode().Add<CanvasGroup>();
    // Kept from the layout, because the rise at the end moves the label and each showing must
    // start from the same spot.
    bigWinPresentationAmountBasePosition = bigWinPresentationAmount->GetNode().Position();
    actors = presentation.Add<BigWinActors>(presentation, layout);
    HideBigWinPresentationVisuals();
}

// The ratio is not used, and a negative win is shown as zero.
Routine BigWinPresentation::ShowBigWin(double win, double) {
    StopBigWinPresentationAnimation();
    actors->HideBigWinActors();
    isBigWinPresentationActive = true;
    bigWinPresentation->SetActive(true);
    audio->Play("big-win");

    const double target = std::max(win, 0.0);
    Label& amount = *bigWinPresentationAmount;
    amount.SetText(FormatCount(0, target));
    amount.GetNode().SetPosition(bigWinPresentationAmountBasePosition);
    bigWinAmountAlphaGroup->alpha = 0;
    actors->ShowBigWinActors();

    // The lower bounds keep fades and count above zero length, while the rise may be zero and is
    // then not waited for.
    const float fade = std::max(bigWinAmountFadeDuration, 0.01f);
    const float count = std::max(bigWinAmountCountDuration, 0.01f);
    const float rise = std::max(bigWinAmountExitMoveLeadTime, 0.0f);
    // With the defaults the amount needs 2 x 0.25 + 1.5 + 0.5 = 2.5 s, so a total of 5 s leaves a
    // hold of 2.5 s. A total shorter than the need is raised to it, and the hold vanishes. The
    // actors' exit comes on top of this time.
    const float lasts = std::max(std::max(uwpAutoCloseDelay, 0.01f), 2 * fade + count + rise);

    bigWinAmountFadeTween = Tweens::Fade(*bigWinAmountAlphaGroup, 1, fade).SetRealTime();
    co_await WaitRealtime(fade);
    bigWinAmountTween = Tweens::Number(this, 0, target, count, [&amount, target](double value) {
                            amount.SetText(FormatCount(value, target));
                        }).SetRealTime();
    co_await WaitRealtime(count);
    // Writes the exact total, whatever value the last step of the count showed.
    amount.SetText(FormatCount(target, target));
    if (const float hold = lasts - 2 * fade - count - rise; hold > 0) co_await WaitRealtime(hold);

    const float risesTo = bigWinPresentationAmountBasePosition.y + bigWinAmountExitMoveDistance;
    bigWinAmountMoveTween =
        Tweens::MoveY(amount.GetNode(), risesTo, std::max(rise, 0.01f)).SetEase(Ease::OutQuad).SetRealTime();
    if (rise > 0) co_await WaitRealtime(rise);
    bigWinAmountFadeTween = Tweens::Fade(*bigWinAmountAlphaGroup, 0, fade).SetRealTime();
    co_await WaitRealtime(fade);
    // The backdrop stays up until the actors are gone, since they are children of the same node
    // and would vanish with it.
    co_await actors->PlayBigWinActorsExit();

    StopBigWinPresentationAnimation();
    HideBigWinPresentationVisuals();
    actors->HideBigWinActors();
    isBigWinPresentationActive = false;
}

void BigWinPresentation::CancelImmediate() {
    StopBigWinPresentationAnimation();
    HideBigWinPresentationVisuals();
    actors->HideBigWinActors();
    isBigWinPresentationActive = false;
}

// Called before a showing as well as after it, so that no older tween still writes to the label
// and the cue starts afresh.
void BigWinPresentation::StopBigWinPresentationAnimation() {
    audio->Stop("big-win");
    bigWinAmountTween.Kill();
    bigWinAmountFadeTween.Kill();
    bigWinAmountMoveTween.Kill();
}

// Also run by the constructor, after the base position is stored, so the popup starts hidden with
// its label in place.
void BigWinPresentation::HideBigWinPresentationVisuals() {
    bigWinPresentationAmount->SetText("0.00");
    bigWinAmountAlphaGroup->alpha = 0;
    bigWinPresentationAmount->GetNode().SetPosition(bigWinPresentationAmountBasePosition);
    bigWinPresentation->SetActive(false);
}

} // namespace Platform::Games::SL_YUXI
