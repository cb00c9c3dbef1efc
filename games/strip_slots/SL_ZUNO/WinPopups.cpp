/*
 * Shows the game's win and free-spins messages on one shared panel with a dimmed backdrop. Each
 * Show routine describes its message in a Spec and awaits Open, which fills the panel, counts the
 * amount up, waits for a take or a timeout and closes. Since the panel is shared, the number in
 * showing tells who owns it: a newer Open or HideImmediate raises it, and an older Open that wakes
 * to another number leaves without touching anything.
 */
#include "WinPopups.h"
#include "kit/popups/Plate.h"
#include "kit/widgets/WithinWindow.h"

namespace Platform::Games::SL_ZUNO {

WinPopups::WinPopups(const Slot::Client& client)
    : audio(client.audio), dim(Group(*client.celebrations, "PopupDim")),
      popup(Group(*client.celebrations, "WinPopup")) {
    const Color light = Assets::GetColor("accent");
    Picture(*dim, "Shade", {.anchor = Anchor::Fill, .color = Color::Black.WithAlpha(0.6f)});
    // The dim is for the eye alone and lets pointer input through to what lies under it.
    dim->Add<CanvasGroup>().blocksRaycasts = false;
    dim->SetActive(false);
    popup->Add<CanvasGroup>();
    popup->Add<PointerEvents>();
    CelebrationRays(*popup, {.size = 1500, .color = light.WithAlpha(0.45f), .degreesPerSecond = 16});
    card = popup->AddChild("Card");
    Panel(*card, "Plate", CelebrationPlateLook({760, 460}, 48, 10));
    title = Title(*card, "Title", {.at = {0, 150}, .size = {700, 90}, .fontSize = 72, .color = light});
    figure = SpriteDigits(Title(*card, "Amount", {.at = {0, 10}, .size = {680, 160}, .fontSize = 140}), "digits");
    subtitle = Text(*card, "Subtitle", {.at = {0, -90}, .size = {680, 50}, .fontSize = 36, .color = Color::White});
    button = TextButton(*card, "Take",
                        {.at = {0, -170}, .size = {260, 84}, .text = "TAKE", .color = Assets::GetColor("button")});
    // The resting places are recorded before any tween has moved the nodes; ResetPanel returns to
    // them.
    cardRest = card->Position();
    titleRest = title->GetNode().Position();
    subtitleRest = subtitle->GetNode().Position();
    // A press while IsTakeable is false does nothing, not even sound; an empty pressCue takes
    // silently.
    button->onClick.Add(this, [this] {
        if (!IsTakeable()) return;
        if (!pressCue.empty()) audio->Play(pressCue);
        Take();
    });
    popup->SetActive(false);
}

// Sets a flag and no more; the wait in Open notices it and does the closing.
void WinPopups::Take() { isTaken = true; }

// Raising showing makes a waiting Open return without its own clean-up, so the count, its looping
// sound, the fade, the panel and the dim are all ended here.
void WinPopups::HideImmediate() {
    ++showing;
    countUp.Kill();
    audio->Stop("count");
    fade.Kill();
    ResetPanel();
    popup->SetActive(false);
    SetPopupDim(false, true);
}

// The instant flag matters only when switching off. The running fade is killed first, because the
// end of an old fade-out would otherwise deactivate a dim that has just been switched on again.
void WinPopups::SetPopupDim(bool on, bool instant) {
    dimFade.Kill();
    CanvasGroup& group = dim->Require<CanvasGroup>();
    if (on) {
        dim->SetActive(true);
        group.alpha = 0;
        dimFade = Tweens::Fade(group, 1, popupFadeDuration).SetEase(Ease::OutQuad);
    } else if (instant) {
        group.alpha = 0;
        dim->SetActive(false);
    } else {
        dimFade = Tweens::Fade(group, 0, popupFadeDuration).SetEase(Ease::InQuad).OnComplete([this] {
            dim->SetActive(false);
        });
    }
}

// Tweens are killed before the values are restored, since an endless breathing or floating loop
// would overwrite them on its next step.
void WinPopups::ResetPanel() {
    for (Node* node : {card.Get(), &title->GetNode(), &subtitle->GetNode()}) {
        Tweens::Kill(*node);
        node->SetScale(1);
    }
    card->SetPosition(cardRest);
    title->GetNode().SetPosition(titleRest);
    subtitle->GetNode().SetPosition(subtitleRest);
}

Routine WinPopups::Open(Spec spec) {
    // This call's own number; after each wait it is compared with showing to learn whether the
    // panel still belongs to this popup.
    const int me = ++showing;
    isTaken = false;
    shown = spec.type;
    pressCue = spec.pressCue;
    countUp.Kill();
    title->SetText(spec.title);
    subtitle->SetText(spec.subtitle);
    subtitle->GetNode().SetActive(!spec.subtitle.empty());
    button->GetNode().SetActive(!spec.button.empty());
    if (!spec.button.empty() && button->label) button->label->SetText(spec.button);
    // With takesAfterCount the button stays off until the count ends or turns out not to be
    // needed.
    button->SetInteractable(!spec.takesAfterCount);
    // What showed before goes at once, its fades completed.
    fade.Kill(true);
    popup->SetActive(true);
    popup->Require<CanvasGroup>().alpha = 0;
    fade = Tweens::Fade(popup->Require<CanvasGroup>(), 1, popupFadeDuration).SetEase(Ease::OutQuad);
    SetPopupDim(true, false);
    audio->Play(spec.cue);
    // Has to come before the subtitle is moved below, because it calls ResetPanel, which puts the
    // subtitle back at its resting place. ShowRetrigger has neither count nor amount, so its
    // subtitle goes from y -90 to the figure's 10.
    PlayOpening(spec.motion);

    // A popup with neither shows no figure at all, rather than the one before.
    figure.GetLabel().GetNode().SetActive(spec.count || spec.amount);
    // Without one, the words below close up to the figure's place, leaving no empty band under the title.
    if (!spec.count && !spec.amount)
        subtitle->GetNode().SetPosition({subtitleRest.x, figure.GetLabel().GetNode().Position().y});
    if (spec.count) figure.SetText(std::to_string(*spec.count));
    // Nothing won has nothing to count: its amount stands at once, and so may be taken at once.
    const bool counts = spec.amount && *spec.amount > 0 && spec.countSeconds > 0;
    if (spec.amount) {
        const double target = *spec.amount;
        // A counted amount starts from 0.00; one that does not count is written in full straight
        // away.
        WriteAmount(spec, counts ? 0 : target);
        if (counts) {
            audio->Play("count");
            // The callbacks hold their own copy of spec and so do not depend on this routine's
            // frame.
            countUp = Tweens::Number(this, 0, target, spec.countSeconds,
                                     [this, spec](double value) { WriteAmount(spec, value); })
                          .SetEase(spec.countEase)
                          .OnComplete([this, spec, target] {
                              WriteAmount(spec, target);
                              audio->Stop("count");
                              audio->Play("count-end");
                              button->SetInteractable(true);
                          });
        }
    }
    // Without a count there is no completion to enable the button. ShowFreeSpinsTotal(0) sets no
    // autoClose, so without this line its popup could not be taken by the button.
    if (spec.takesAfterCount && !counts) button->SetInteractable(true);
    // The timeout runs from here, so an autoClose includes the time spent counting.
    const double opened = Clock::Time();
    co_await WaitUntil([&] {
        if (me != showing) return true;
        if (spec.autoClose && Clock::Time() - opened >= *spec.autoClose) return true;
        return isTaken;
    });
    // A newer popup or HideImmediate has taken over the panel, and any change made here would
    // damage what it shows.
    if (me != showing) co_return;
    // What is taken early shows its whole amount before it goes.
    countUp.Kill();
    audio->Stop("count");
    if (spec.amount) WriteAmount(spec, *spec.amount);
    button->SetInteractable(false);
    if (!spec.hidesAtOnce) co_await PlayClosing(spec.motion);
    // Checked again because the closing animation takes time, in which another popup may have
    // opened.
    if (me != showing) co_return;
    popup->SetActive(false);
    // Also covers hidesAtOnce, where PlayClosing did not run and the dim is still fully on.
    SetPopupDim(false, true);
    ResetPanel();
}

// The figure is either plain label text, as the jackpot asks for, or digit pictures; both get two
// decimals.
void WinPopups::WriteAmount(const Spec& spec, double amount) {
    const std::string shown = FormatNumber(amount, "0.00");
    if (spec.plainAmount) figure.GetLabel().SetText(shown);
    else figure.SetText(shown);
}

// An openTime of zero or less leaves the card at startScale with no movement. Otherwise the
// opening splits into 30, 40 and 30 percent: with openTime 1 the card dips for 0.3 s, overshoots
// for 0.4 s and settles at scale 1 for 0.3 s, and the endless breathing starts only then.
void WinPopups::PlayOpening(const Motion& motion) {
    ResetPanel();
    card->SetScale(motion.startScale);
    if (motion.openTime <= 0) return;
    // Copied out of motion because the completion callback runs later and should not lean on the
    // reference.
    const float open = motion.openTime, cycle = motion.breatheCycle;
    const bool floats = motion.floats;
    Tweens::Sequence(*card)
        .Append(Tweens::Scale(*card, motion.dipScale, 0.3f * open).SetEase(motion.dipEase))
        .Append(Tweens::Scale(*card, motion.overshootScale, 0.4f * open).SetEase(Ease::OutSine))
        .Append(Tweens::Scale(*card, 1, 0.3f * open).SetEase(Ease::InOutSine))
        .OnComplete([this, cycle, floats] {
            // Half a cycle each way, so one swell and return take a full breatheCycle.
            Tweens::Scale(*card, panelBreatheScale, 0.5f * cycle)
                .SetEase(Ease::InOutSine)
                .SetLoops(Tween::endless, Loop::Yoyo);
            if (!floats) return;
            StartTitleAnimation(cycle);
            // The first move goes from rest to the top in a quarter cycle. The loop then swings
            // between top and bottom in half a cycle each way, which keeps the speed even from the
            // start.
            Tweens::MoveY(*card, cardRest.y + youWinFloatAmount, 0.25f * cycle)
                .SetEase(Ease::OutSine)
                .OnComplete([this, cycle] {
                    Tweens::MoveY(*card, cardRest.y - youWinFloatAmount, 0.5f * cycle)
                        .SetEase(Ease::InOutSine)
                        .SetLoops(Tween::endless, Loop::Yoyo);
                });
        });
}

// The lift and the two pulses share one period but start at different moments, the subtitle a
// quarter cycle late, so they do not move in step. They are endless and stop when ResetPanel or
// PlayClosing kills the nodes' tweens.
void WinPopups::StartTitleAnimation(float cycle) {
    const float half = 0.5f * cycle;
    Node& lifted = title->GetNode();
    Tweens::MoveY(lifted, titleRest.y + youWinTitleLift, half)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::endless, Loop::Yoyo);
    Tweens::Scale(lifted, youWinTitlePulseScale, half)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::endless, Loop::Yoyo)
        .SetDelay(0.1f);
    Tweens::Scale(subtitle->GetNode(), youWinCongratsPulseScale, half)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::endless, Loop::Yoyo)
        .SetDelay(0.25f * cycle);
}

// Animates only; Open deactivates the popup and resets the panel afterwards. The endless loops are
// killed first, or they would fight the closing scale.
Routine WinPopups::PlayClosing(const Motion& motion) {
    for (Node* node : {card.Get(), &title->GetNode(), &subtitle->GetNode()}) Tweens::Kill(*node);
    SetPopupDim(false, false);
    CanvasGroup& group = popup->Require<CanvasGroup>();
    fade.Kill();
    // A popup that opened without movement also closes without it, by a plain fade.
    if (motion.openTime <= 0) {
        card->SetScale(1);
        fade = Tweens::Fade(group, 0, popupFadeDuration).SetEase(Ease::InQuad);
        co_await Wait(popupFadeDuration);
        co_return;
    }
    Tweens::Sequence(*card)
        .Append(Tweens::Scale(*card, panelClosePopScale, panelClosePopTime).SetEase(Ease::OutQuad))
        .Append(Tweens::Scale(*card, 0, panelCloseShrinkTime).SetEase(Ease::InQuad));
    // The fade waits out the pop and runs alongside the shrink, so the wait below is the sum of
    // both times.
    fade = Tweens::Fade(group, 0, panelCloseShrinkTime).SetEase(Ease::InQuad).SetDelay(panelClosePopTime);
    co_await Wait(panelClosePopTime + panelCloseShrinkTime);
}

// Gives no button text, so the button is hidden and the popup closes after bigWinAutoClose unless
// Take is called earlier.
Routine WinPopups::ShowBigWin(double win, double) {
    co_await Open({.type = WinPopupType::BigWin,
                   .title = "BIG WIN",
                   .amount = win,
                   .countSeconds = bigWinCountDuration,
                   .cue = "win-object",
                   .autoClose = bigWinAutoClose,
                   .motion = BigWinMotion()});
}

// Ends on TAKE or after awardAutoClose, whichever comes first.
Routine WinPopups::ShowFreeSpinsAward(int spins) {
    co_await Open({.type = WinPopupType::FreeSpinsAward,
                   .title = "YOU HAVE WON",
                   .subtitle = "FREE SPINS",
                   .count = spins,
                   .button = "TAKE",
                   .cue = "free-games-award",
                   .pressCue = "start-button",
                   .autoClose = awardAutoClose});
}

// Hands over no autoClose: the free spins wait for START.
Routine WinPopups::ShowFreeSpinsStart(int spins) {
    co_await Open({.type = WinPopupType::FreeSpinsStart,
                   .title = "FREE SPINS",
                   .subtitle = "REMAINING",
                   .count = spins,
                   .button = "START",
                   .cue = "free-games-award",
                   .pressCue = "start-button"});
}

// TAKE becomes active once the total has been counted, or at once when the total is 0.
Routine WinPopups::ShowFreeSpinsTotal(double total) {
    co_await Open({.type = WinPopupType::FreeSpinsTotal,
                   .title = "CONGRATULATIONS",
                   .subtitle = "TOTAL WIN",
                   .amount = total,
                   .countSeconds = totalCountDuration,
                   .button = "TAKE",
                   .cue = "outcome-open",
                   .takesAfterCount = true,
                   .motion = YouWinMotion()});
}

// An empty tier falls back to the title JACKPOT. TAKE works during the count: the full amount is
// then written and the popup goes without a closing animation.
Routine WinPopups::ShowJackpot(const std::string& tier, double amount) {
    co_await Open({.type = WinPopupType::Jackpot,
                   .title = tier.empty() ? "JACKPOT" : tier,
                   .subtitle = "JACKPOT WIN",
                   .amount = amount,
                   .countSeconds = jackpotCountDuration,
                   .countEase = Ease::Linear,
                   .button = "TAKE",
                   .cue = "jackpot",
                   .pressCue = {},
                   .plainAmount = true,
                   .hidesAtOnce = true});
}

Routine WinPopups::ShowRetrigger() {
    co_await Open({.type = WinPopupType::Retrigger,
                   .title = "EXTRA FREE SPINS",
                   .subtitle = "ADDED",
                   .button = "OK",
                   .cue = "retrigger",
                   .pressCue = {},
                   .autoClose = retriggerHold});
}

} // namespace Platform::Games::SL_ZUNO
