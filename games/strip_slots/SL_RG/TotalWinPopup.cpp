/*
 * Shows the total of free spins or a jackpot and holds the caller until the player takes it.
 * ShowRGTotalWin opens the node, starts the effects and runs a tween sequence whose end makes the
 * take button usable, then waits on isTaken and the popup's active state. A take, an outside close
 * and OnDisable share CloseRGTotalWinPopup; isTaken tells them apart. Beside this, an endless
 * pulse scales title, frame and rays. A change of orientation freezes it and restarts it a frame
 * later, with pulsedScales carrying the frozen scales across the gap.
 */
#include "TotalWinPopup.h"

#include "Interface.h"
#include "kit/popups/Dialog.h"
#include "kit/popups/Plate.h"
#include "kit/widgets/GroupAlpha.h"
#include "kit/widgets/WithinWindow.h"

namespace Platform::Games::SL_RG {

// The component is added to the parent, while the backdrop is the node it shows and hides, so
// closing the popup does not disable the component itself.
TotalWinPopup& TotalWinPopup::Build(Node& parent, GameAudio& audio, OrientationChange& orientation) {
    return parent.Add<TotalWinPopup>(Backdrop(parent, "TotalWinPopup"), audio, orientation);
}

TotalWinPopup::TotalWinPopup(Node& popup, GameAudio& sounds, OrientationChange& orientation)
    : audio(sounds), orientation(orientation), totalWinPopup(popup) {
    orientation.OnOrientationChanged.Add(this,
                                         [this](OrientationMode mode, int, int) { HandleOrientationChanged(mode); });
    const Color light = Assets::GetColor("accent");
    // Nodes are created from back to front: rays, ripple, fountain, frame, titles, then the button
    // on top.
    totalWinPulseRays =
        CelebrationRays(popup, {.size = 1500, .color = light.WithAlpha(0.5f), .degreesPerSecond = 14}).GetNode();
    Node& ripple = Group(popup, "Ripple", {.size = {10, 10}});
    totalWinRipple = ripple.Add<RippleEmitter>("spark", Vec2(46));
    Node& fountain = Group(popup, "Fountain", {.at = {0, -160}, .size = {10, 10}});
    // Coins burst up from under the frame and fall away past it, drifting and fading evenly as they fall.
    totalWinFountain = fountain.Add<TossFountain>(fountain, TossOptions{.aim = ThrowByRanges({450, 620}, {280, 620}),
                                                                        .flip = "",
                                                                        .pieceName = "Item",
                                                                        .sprite = "coin",
                                                                        .coinSize = 74,
                                                                        .InitialCount = 20,
                                                                        .coinsPerBatch = {4, 4},
                                                                        .batchInterval = 0.2f,
                                                                        .driftEase = Ease::Linear,
                                                                        .fallToY = std::nullopt,
                                                                        .fallDistance = 240,
                                                                        .rotationRange = {-180, 180},
                                                                        .coinFadeInDuration = 0.12f,
                                                                        .fadeInEase = Ease::Linear,
                                                                        .coinFadeOutDuration = 10,
                                                                        .fadeOutEase = Ease::Linear});

    PanelOptions frame = CelebrationPlateLook({900, 300}, 56, 10);
    frame.at = {0, -40};
    totalWinFrame = Panel(popup, "Frame", frame);
    freeSpinTotalWinTitle =
        Picture(popup, "FreeSpinsTitle", {.at = {0, 200}, .size = {1000, 220}, .sprite = "free-spins-total"}).GetNode();
    jpotTotalWinTitle =
        Picture(popup, "JackpotTitle", {.at = {0, 200}, .size = {1000, 220}, .sprite = "jackpot-total"}).GetNode();
    // A child of the frame, so the amount scales with it in the pulse.
    totalWinAmountText = SpriteDigits(Text(*totalWinFrame, "Amount", {.size = {820, 180}, .fontSize = 170}), "digits");
    takeButton = TextButton(popup, "Take",
                            {.at = {0, -300},
                             .size = {380, 124},
                             .text = "TAKE",
                             .style = ButtonStyle::Main(Assets::GetColor("button")),
                             .fontSize = 60});
    takeButton->onClick.Add(this, [this] { OnTotalWinTakeButtonClicked(); });
    popup.SetActive(false);
    RefreshRGTotalWinTakeButtons();
}

Task<bool> TotalWinPopup::ShowRGTotalWin(TotalWinTitle title, double amount) {
    if (IsRGTotalWinPopupOpen()) co_return false;
    // One that cannot open counts as taken at once, so that the round goes on.
    if (!TryOpenRGTotalWinPopup(title)) co_return true;
    audio->Play("total-win");
    // Still true from an earlier take; without the reset the wait below would end at once.
    isTaken = false;
    AnimateRGTotalWinAmount(amount);
    co_await WaitUntil([this] { return isTaken || !IsRGTotalWinPopupOpen(); });
    co_return isTaken;
}

bool TotalWinPopup::TryOpenRGTotalWinPopup(TotalWinTitle title) {
    openRGTotalWinTitle = title;
    freeSpinTotalWinTitle->SetActive(title == TotalWinTitle::FreeSpins);
    jpotTotalWinTitle->SetActive(title == TotalWinTitle::Jackpot);
    // Hidden until SetRGTotalWinAmount writes a figure, so the total of an earlier show is not
    // seen during the intro.
    totalWinAmountText.GetLabel().GetNode().SetActive(false);
    totalWinPopup->SetActive(true);
    // Switching the node on may not make it active. Its flag is then taken back, so that it cannot
    // appear later with nobody waiting for its take.
    if (!totalWinPopup->IsActive()) {
        totalWinPopup->SetActive(false);
        openRGTotalWinTitle.reset();
        return false;
    }
    StartRGTotalWinPulse(orientation->CurrentMode());
    totalWinFountain->StartFountain();
    totalWinRipple->StartRipple();
    return true;
}

void TotalWinPopup::AnimateRGTotalWinAmount(double amount) {
    const float intro = std::max(0.0f, totalWinIntroDuration);
    // Zero or less has nothing to count: the amount is written once, right after the intro.
    const float count = amount > 0 ? std::max(0.0f, totalWinCountUpDuration) : 0;
    // The one place that makes the take ready, so the button stays away while the amount is still
    // counting.
    const auto presented = [this, amount] {
        SetRGTotalWinAmount(amount);
        rgTotalWinTakeReady = true;
        RefreshRGTotalWinTakeButtons();
    };
    if (intro <= 0 && count <= 0) return presented();
    Image& titleImage =
        (openRGTotalWinTitle == TotalWinTitle::Jackpot ? jpotTotalWinTitle : freeSpinTotalWinTitle)->Require<Image>();
    rgTotalWinPresentation = Tweens::Sequence(*totalWinPopup);
    if (intro > 0) {
        // The interval reserves the intro's time, and the fades inserted at 0 run inside it. What
        // is appended later starts after them.
        rgTotalWinPresentation.AppendInterval(intro);
        titleImage.SetAlpha(0);
        rgTotalWinPresentation.Insert(0, Tweens::Fade(titleImage, 1, intro));
        SetGroupAlpha(*totalWinFrame, 0);
        rgTotalWinPresentation.Insert(0, Tweens::Fade(*totalWinFrame, 1, intro));
    }
    // With an intro of 0.6 s and a count of 1 s, a total of 100 appears as 0 at 0.6 s, reads 50 at
    // 1.1 s and ends at 1.6 s, when the button comes up.
    if (count > 0)
        rgTotalWinPresentation.AppendCallback([this] { SetRGTotalWinAmount(0); })
            .Append(Tweens::Number(this, 0, amount, count, [this](double value) {
                        totalWinAmountText.SetText(FormatWinText(value));
                    }).SetEase(Ease::Linear));
    // Closing in the middle of the intro kills the sequence; the handler then makes title and
    // frame opaque again for the next show.
    rgTotalWinPresentation.OnComplete(presented).OnKill([this, &titleImage] {
        titleImage.SetAlpha(1);
        SetGroupAlpha(*totalWinFrame, 1);
        rgTotalWinPresentation = {};
    });
}

void TotalWinPopup::SetRGTotalWinAmount(double amount) {
    totalWinAmountText.SetText(FormatWinText(amount));
    totalWinAmountText.GetLabel().GetNode().SetActive(true);
}

bool TotalWinPopup::CanTakeRGTotalWin() const {
    return rgTotalWinTakeReady && IsRGTotalWinPopupOpen() && !(rulesPanel && rulesPanel->IsActive());
}

void TotalWinPopup::RefreshRGTotalWinTakeButtons() {
    const bool canTake = CanTakeRGTotalWin();
    takeButton->GetNode().SetActive(canTake);
    takeButton->SetInteractable(canTake);
}

// The rules panel opens and closes without telling this class, so the button is compared with
// CanTakeRGTotalWin here and refreshed when they differ.
void TotalWinPopup::Update() {
    if (takeButton->GetNode().IsActiveSelf() != CanTakeRGTotalWin()) RefreshRGTotalWinTakeButtons();
}

void TotalWinPopup::HandleOrientationChanged(OrientationMode mode) {
    // A pending restart counts as a pulse: a second turn within the same frame must replace it, or
    // the pulse would start with the older mode.
    if (!IsRGTotalWinPopupOpen() || (!rgTotalWinPulse && !rgTotalWinPulseRestart)) return;
    // The pulse stops where it stands and starts again on the next frame, in the new layout.
    StopRGTotalWinPulse(false);
    // The routine clears its own handle before it calls StartRGTotalWinPulse, which stops whatever
    // that handle holds and would otherwise stop this very routine.
    rgTotalWinPulseRestart = StartRoutine([this, mode]() -> Routine {
        co_await WaitFrames(1);
        rgTotalWinPulseRestart = {};
        if (IsRGTotalWinPopupOpen()) StartRGTotalWinPulse(mode);
    });
}

void TotalWinPopup::StartRGTotalWinPulse(OrientationMode mode) {
    // Puts a running pulse back to its base first; otherwise a swollen scale such as 1.05 would be
    // read below as the new base.
    StopRGTotalWinPulse(true);
    Node* title = (openRGTotalWinTitle == TotalWinTitle::Jackpot ? jpotTotalWinTitle : freeSpinTotalWinTitle).Get();
    if (!title || !title->IsActiveSelf()) return;
    // The base of each node is the scale that the layout gives it: a node that still stands where a stopped pulse left
    // it keeps the base it had, so that turns in the middle of a pulse do not make it grow or shrink.
    const auto layoutScale = [this](const Node& node, Vec2 base) {
        for (const auto& [pulsed, scale] : pulsedScales)
            if (pulsed.Get() == &node && node.Scale() == scale) return base;
        return node.Scale();
    };
    // A title with base 1 frozen at 1.03 keeps base 1 if it still stands at 1.03; if the layout
    // has since set it to 0.8, the base becomes 0.8.
    rgTotalWinImageBaseScale = layoutScale(*title, rgTotalWinImageBaseScale);
    rgTotalWinFrameBaseScale = layoutScale(*totalWinFrame, rgTotalWinFrameBaseScale);
    rgTotalWinRaysBaseScale = layoutScale(*totalWinPulseRays, rgTotalWinRaysBaseScale);
    // Cleared after all three lookups, which read it.
    pulsedScales.clear();
    const bool portrait = mode == OrientationMode::MobilePortrait;
    // The limits are kept above zero and in order, whatever the fields are set to.
    const float lowest = std::max(0.01f, portrait ? totalWinPortraitRaysMinScaleX : totalWinRaysMinScaleX);
    const float highest = std::max(lowest, portrait ? totalWinPortraitRaysMaxScaleX : totalWinRaysMaxScaleX);
    rgTotalWinPulse =
        Tweens::Number(*totalWinPopup, -1, 1, std::max(0.1f, totalWinPulseDuration),
                       [this, title = Ref(*title), lowest, highest](double value) {
                           // With the default 0.05, a value of 1 gives the title 1.05 and the
                           // frame 0.95 of their bases, and the rays their highest factor; -1
                           // gives 0.95, 1.05 and the lowest.
                           const float swing = totalWinPulseAmount * float(value);
                           title->SetScale(rgTotalWinImageBaseScale * (1 + swing));
                           totalWinFrame->SetScale(rgTotalWinFrameBaseScale * (1 - swing));
                           const float t = std::clamp((float(value) + 1) / 2, 0.0f, 1.0f);
                           totalWinPulseRays->SetScale(rgTotalWinRaysBaseScale * (lowest + t * (highest - lowest)));
                       })
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::endless, Loop::Yoyo);
}

// Cancels a pending restart too. With restoreScale false the nodes stay where they are and their
// scales are recorded for the next start.
void TotalWinPopup::StopRGTotalWinPulse(bool restoreScale) {
    rgTotalWinPulseRestart.Stop();
    rgTotalWinPulseRestart = {};
    if (!rgTotalWinPulse) return;
    rgTotalWinPulse.Kill();
    rgTotalWinPulse = {};
    if (!restoreScale) {
        // Needs openRGTotalWinTitle to be still set, to record the title that was pulsing.
        Node& title = *(openRGTotalWinTitle == TotalWinTitle::Jackpot ? jpotTotalWinTitle : freeSpinTotalWinTitle);
        for (Node* node : {&title, totalWinFrame.Get(), totalWinPulseRays.Get()})
            pulsedScales.emplace_back(*node, node->Scale());
        return;
    }
    totalWinPulseRays->SetScale(rgTotalWinRaysBaseScale);
    totalWinFrame->SetScale(rgTotalWinFrameBaseScale);
    // One base serves both titles, so both get it.
    for (const Ref<Node>& title : {freeSpinTotalWinTitle, jpotTotalWinTitle}) title->SetScale(rgTotalWinImageBaseScale);
}

void TotalWinPopup::OnTotalWinTakeButtonClicked() {
    if (!CanTakeRGTotalWin()) return;
    audio->Play("take");
    CloseRGTotalWinPopup();
    // Closing leaves isTaken alone; this line makes the waiting ShowRGTotalWin return true.
    isTaken = true;
}

void TotalWinPopup::CloseRGTotalWinPopup() {
    rgTotalWinPresentation.Kill();
    StopRGTotalWinPulse(true);
    totalWinFountain->ClearAll();
    totalWinRipple->StopRipple();
    rgTotalWinTakeReady = false;
    openRGTotalWinTitle.reset();
    totalWinPopup->SetActive(false);
    // Comes last, as it reads the ready flag and the active state changed above.
    RefreshRGTotalWinTakeButtons();
}

// No take is marked here, so a show that is still waiting ends with false.
void TotalWinPopup::OnDisable() { CloseRGTotalWinPopup(); }

} // namespace Platform::Games::SL_RG
