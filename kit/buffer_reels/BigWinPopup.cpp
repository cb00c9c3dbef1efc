/*
 * Shows a big win over the game and puts buttons in the place of the spin buttons to take it. The
 * popup has two forms, chosen at each showing by whether the rig has an "appear" clip: a skeletal
 * one run by a timeline, and a plate with a title run by the win card's own opening. Both write
 * the amount through the same card, and both end in Close, which settles the amount, stops the
 * sounds and restores the scales for the next showing. SpinPlacePress offers the same kind of
 * button as a step that a routine can await.
 */
#include "kit/buffer_reels/BigWinPopup.h"

#include "kit/popups/Plate.h"
#include "kit/widgets/StarFountain.h"
#include "kit/widgets/WithinWindow.h"

namespace Kit {

// Makes one button for each spin button, under the same parent, and returns them hidden. The font
// follows the width: a spin button 200 wide gives a size of 48.
Twin<Button> SpinPlaceButtons(const Slot::Client& client, const std::string& name, const std::string& text) {
    Twin<Button> buttons;
    for (const Ref<Button>& spin : client.ui->hud.spinButton) {
        const Vec2 size = spin->GetNode().Size();
        Node& parent = *spin->GetNode().Parent();
        Button& button = RoundButton(parent, name,
                                     {.at = spin->GetNode().Position(),
                                      .size = size,
                                      .text = text,
                                      .style = ButtonStyle::Main(Assets::GetColor("button")),
                                      .fontSize = size.x * 0.24f});
        button.GetNode().SetAnchor(spin->GetNode().GetAnchor());
        // Written again after the anchor, so that both end up equal to the spin button's.
        button.GetNode().SetPosition(spin->GetNode().Position());
        buttons.Add(button);
    }
    buttons.SetActive(false);
    return buttons;
}

SpinPlacePress::SpinPlacePress(const Slot::Client& client, const std::string& name, const std::string& text,
                               std::string cue)
    : SpinPlacePress(SpinPlaceButtons(client, name, text), *client.audio, std::move(cue)) {}

SpinPlacePress::SpinPlacePress(Twin<Button> buttons, GameAudio& audio, std::string cue)
    : buttons(std::move(buttons)), audio(audio), cue(std::move(cue)) {
    // The parameter hides the member of the same name and has been moved from, hence the explicit
    // this.
    this->buttons.OnClick(this, [this] { Press(); });
}

// Finishes when Press or Reset clears the flag; after a Reset it ends without onPressed having
// been raised.
Routine SpinPlacePress::Await() {
    isAwaiting = true;
    buttons.SetActive(true);
    buttons.SetInteractable(true);
    co_await WaitUntil([this] { return !isAwaiting; });
}

void SpinPlacePress::ShowUnusable() {
    buttons.SetActive(true);
    buttons.SetInteractable(false);
}

void SpinPlacePress::Press() {
    // The exchange lets one press through for each Await: a second press, or one while nothing
    // awaits, plays no cue and raises nothing.
    if (!std::exchange(isAwaiting, false)) return;
    audio->Play(cue);
    if (staysOnPress) buttons.SetInteractable(false);
    else buttons.SetActive(false);
    onPressed.Raise();
}

void SpinPlacePress::Reset() {
    isAwaiting = false;
    buttons.SetActive(false);
}

// Counts from 0.00 up to a positive win; a win of zero or less is written at once and starts no
// count. Any earlier count is stopped first, so that two never write the same label.
void WinCard::StartCountUp(double win, float seconds) {
    count.Stop();
    amount.SetText(FormatNumber(win > 0 ? 0 : win, "0.00"));
    if (win > 0)
        count
            .Start(this, win, std::max(seconds, 0.0f),
                   [this](double shown) { amount.SetText(FormatNumber(shown, "0.00")); })
            .OnComplete([this, win] { amount.SetText(FormatNumber(win, "0.00")); });
}

void WinCard::ShowWhole(double win) {
    count.Stop();
    amount.SetText(FormatNumber(win, "0.00"));
}

Routine WinCard::CountUp(double win, float seconds) {
    StartCountUp(win, seconds);
    // Without a count there is nothing to wait for, so the same time is spent here and the
    // caller's pace does not depend on the win.
    if (!count.IsCounting()) co_await Wait(seconds);
    co_await WaitWhile([this] { return count.IsCounting(); });
}

// The card grows quickly to 1.1, then creeps towards 1.5 while the amount counts. The whole amount
// is written after the wait, because a take can come in the middle of the count.
Routine WinCard::Open(double win, float countUpDuration, float autoCloseDelay, std::function<bool()> taken) {
    Node& card = GetNode();
    Tweens::Kill(card);
    card.SetScale(0);
    Tweens::Sequence(card)
        .Append(Tweens::Scale(card, 1.1f, 0.5f).SetEase(Ease::OutQuad))
        .Append(Tweens::Scale(card, 1.5f, 4).SetEase(Ease::Linear));
    StartCountUp(win, countUpDuration);
    co_await WaitUntil(std::move(taken), autoCloseDelay);
    ShowWhole(win);
}

Routine WinCard::Close() {
    Node& card = GetNode();
    Tweens::Kill(card);
    co_await Tweens::Scale(card, 0, 0.5f).SetEase(Ease::InQuad);
    // The full scale is put back for the next use, so the caller has to hide the card right after
    // this returns.
    card.SetScale(1);
}

BigWinPopup::BigWinPopup(const Slot::Client& client, BigWinPopupOptions chosen)
    : WinPopup(Group(*client.celebrations, "BigWin")), options(std::move(chosen)), audio(client.audio) {
    const Color light = Assets::GetColor("accent");
    CelebrationRays(*popup, {.size = 1600, .color = light.WithAlpha(0.5f)});
    card = popup->AddChild("Card");
    shade =
        Picture(*card, "Shade",
                {.size = {980, 520}, .sprite = "fx/glow", .color = Color::Black.WithAlpha(0.85f), .fit = Fit::Stretch})
            .GetNode();
    skeletal =
        Group(*card, "Skeletal", {.at = {0, 90}, .size = {700, 300}}).Add<RigGraphic>(Assets::FindRig(options.rig));
    skeletal->GetNode().SetActive(false);
    plate = Panel(*card, "Plate", CelebrationPlateLook({660, 380}, 48, 10));
    title = Picture(*card, "Title", {.at = {0, 170}, .size = {700, 196}, .sprite = options.title}).GetNode();
    winCard = card->Add<WinCard>(SpriteDigits(
        Title(*card, "Amount", {.at = {0, -50}, .size = {600, 150}, .fontSize = 140}), options.glyphSheet));
    popup->SetActive(false);
    takeButton = SpinPlaceButtons(client, "BigWinTake", options.take);
    takeButton.OnClick(this, [this] {
        audio->Play("spin-button");
        Take();
    });
}

// A missing clip gives 0, which the callers read as "do not play it".
float BigWinPopup::ClipLength(const std::string& name) const {
    return skeletal->HasAnimation(name) ? skeletal->Duration(name) : 0;
}

void BigWinPopup::PlayCountCue(double win) {
    if (win > 0 && !options.countCue.empty()) audio->Play(options.countCue);
}

Routine BigWinPopup::ShowBigWin(double win, double) {
    target = win;
    skipped = false;
    // The loop cue stands in when no single cue is set or its clip is missing.
    if (!options.onceCue.empty() && audio->HasClip(options.onceCue)) audio->Play(options.onceCue);
    else audio->Play("big-win-loop");
    popup->SetActive(true);
    // The whole amount stands written from the opening; the count starts from 0 as the amount shows.
    winCard->ShowWhole(win);
    takeButton.SetActive(true);
    takeButton.SetInteractable(true);
    Tweens::Kill(*card);
    timeline.Kill();
    const float appear = ClipLength("appear");
    const bool isSkeletal = appear > 0;
    plate->SetActive(!isSkeletal);
    title->SetActive(!isSkeletal);
    shade->SetActive(isSkeletal);
    skeletal->GetNode().SetActive(isSkeletal);
    if (!isSkeletal) {
        PlayCountCue(win);
        co_await winCard->Open(win, options.countUpDuration, options.autoCloseDelay, [this] { return skipped; });
        co_await Close();
        co_return;
    }
    // The skeletal form: its timeline, and it closes itself when the loops end.
    card->SetScale(1);
    Node& shown = winCard->amount.GetLabel().GetNode();
    // The amount stays at zero scale until the timeline pops it in.
    shown.SetScale(0);
    skeletal->ClearTracks();
    skeletal->SetToSetupPose();
    skeletal->Play("appear");
    const float loop = ClipLength("loop");
    // Kept between 0 and the end of "appear": with a clip of 2 seconds, a setting of 3 becomes 2
    // and a negative one becomes 0.
    const float showAt = options.amountShowAt < 0 ? 0 : std::min(appear, options.amountShowAt);
    // With "appear" at 2 seconds and 3 loops of 1.5, the end is at 6.5; without a loop clip or a
    // loop count it is the end of "appear".
    const float end = loop > 0 && options.loops > 0 ? appear + loop * float(options.loops) : appear;
    timeline = Tweens::Sequence(this)
                   .InsertCallback(showAt,
                                   [this, win] {
                                       Node& label = winCard->amount.GetLabel().GetNode();
                                       Tweens::Scale(label, 1, options.amountPopDuration).SetEase(Ease::OutBack);
                                       PlayCountCue(win);
                                       winCard->StartCountUp(win, options.countUpDuration);
                                   })
                   .InsertCallback(appear,
                                   [this, loop] {
                                       if (loop > 0) skeletal->Play("loop", true);
                                   })
                   .AppendInterval(end - appear);
    co_await WaitUntil([this] { return skipped || !timeline.IsActive(); });
    co_await Close();
}

Routine BigWinPopup::Close() {
    // A taken win shows its whole amount before it goes.
    winCard->ShowWhole(target);
    // Killed before any wait below, or an early close could still reach the amount's callback and
    // start the count again from 0.
    timeline.Kill();
    takeButton.SetInteractable(false);
    audio->Stop("big-win-loop");
    if (!options.onceCue.empty()) audio->Stop(options.onceCue);
    Tweens::Kill(*card);
    // The rig's node is active only in the skeletal form, so it tells which way to close.
    if (skeletal->GetNode().IsActiveSelf()) {
        Node& shown = winCard->amount.GetLabel().GetNode();
        Tweens::Kill(shown);
        Tweens::Scale(shown, 0, 0.07f).SetEase(Ease::InQuad);
        if (const float out = ClipLength("out"); out > 0) {
            skeletal->Play("out");
            co_await Wait(out);
        }
        skeletal->GetNode().SetActive(false);
        shown.SetScale(1);
    } else {
        co_await winCard->Close();
    }
    // These buttons sit beside the spin buttons and not under the popup, so hiding the popup would
    // leave them on screen.
    takeButton.SetActive(false);
    card->SetScale(1);
    popup->SetActive(false);
}

} // namespace Kit
