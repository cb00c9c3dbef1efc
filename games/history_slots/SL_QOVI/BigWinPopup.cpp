/*
 * Builds the popup's shade, animation, amount and skip button, and runs the celebration as one
 * routine. ShowBigWin moves through the animations "in", "loop" and "out", and reports the running
 * amount and the balance's count time through its callbacks. The skipped flag links the button to
 * the routine: it cuts short the waits made through Until and ends the count.
 */
#include "BigWinPopup.h"

namespace Platform::Games::SL_QOVI {
namespace {

std::string Money(double amount) { return FormatNumber(amount, "F2"); }

} // namespace

BigWinPopup::BigWinPopup(Node& layer, GameAudio& audio) : WinPopup(Group(layer, "WinPopup")), audio(audio) {
    Node& winPopupPanel = *popup;
    Backdrop(winPopupPanel, "Shade", {.color = Color::Black.WithAlpha(0.6f)});
    Node& rig = winPopupPanel.AddChild("Animation", {.at = {0, 90}, .size = {900, 420}});
    graphic = rig.Add<RigGraphic>();
    winPopupText = Title(winPopupPanel, "Amount", {.at = {0, -200}, .size = {900, 170}, .fontSize = 150});
    // ShowBigWin fades the amount through this group and requires it to be there.
    winPopupText->GetNode().Add<CanvasGroup>();
    Button& skip =
        TextButton(winPopupPanel, "Skip",
                   {.at = {0, -380}, .size = {280, 90}, .text = "SKIP", .style = ButtonStyle::Glass(), .fontSize = 36});
    skip.onClick.Add(this, [this] { Skip(); });
    winPopupPanel.SetActive(false);
}

// An animation the rig lacks counts as one second, so the tweens and waits still have a length.
float BigWinPopup::Length(const std::string& animation) const {
    return graphic->HasAnimation(animation) ? graphic->Duration(animation) : 1;
}

/// So long, or until the player skips.
Routine BigWinPopup::Until(float seconds) {
    const double end = Clock::Time() + seconds;
    co_await WaitUntil([&] { return skipped || Clock::Time() >= end; });
}

Routine BigWinPopup::ShowBigWin(double win, double ratio) {
    // Cleared first, so a tap left from an earlier showing cannot skip this one.
    skipped = false;
    audio->Play("big-win-loop");
    const bool isMega = ratio >= megaWinThreshold;
    // The rig is set before any call to Length, which reads the durations from the rig in place.
    graphic->SetRig(Assets::GetRig(isMega ? "mega-win" : "big-win"));
    graphic->GetNode().SetName(isMega ? "MegaWinAnimation" : "BigWinAnimation");
    popup->SetActive(true);
    Node& label = winPopupText->GetNode();
    winPopupText->SetText(Money(0));
    label.SetScale(0);
    label.Require<CanvasGroup>().alpha = 0;

    // The plaque comes in on "0.00"; the count starts once it stands.
    const float in = Length("in");
    graphic->Play("in", false);
    Tweens::Scale(label, 1, in).SetEase(Ease::OutBack);
    Tweens::Fade(label, 1, in).SetEase(Ease::OutQuad);
    co_await Until(in);

    const float loop = Length("loop");
    graphic->Play("loop", true);
    const double loopStart = Clock::Time();
    // A win of 30 counts for 6 seconds. A win of 0 gives a count of 0, so the loop below, with its
    // division by count, is not entered.
    const float count = float(win / winCountSpeed);
    if (onBalanceCount) onBalanceCount(count);
    while (!skipped && Clock::Time() - loopStart < count) {
        const double t = std::clamp((Clock::Time() - loopStart) / count, 0.0, 1.0);
        // The count slows towards its end: halfway through, t is 0.5 and three quarters of the win
        // is shown, 22.5 of 30.
        const double shown = win * (1 - (1 - t) * (1 - t));
        winPopupText->SetText(Money(shown));
        if (onCount) onCount(shown);
        co_await NextFrame();
    }
    // The exact win is set here on both paths, since the last frame of the count may fall short of
    // it and a skip leaves it unfinished.
    winPopupText->SetText(Money(win));
    if (onCount) onCount(win);
    if (skipped && onBalanceCount) onBalanceCount(0);
    // The loop plays to the end of its round.
    const float rest = loop - std::fmod(float(Clock::Time() - loopStart), loop);
    if (!skipped && rest > 0.05f) co_await Until(rest);

    audio->Stop("big-win-loop");
    const float out = Length("out");
    graphic->Play("out", false);
    Tweens::Scale(label, 0, out).SetEase(Ease::InBack);
    Tweens::Fade(label, 0, out).SetEase(Ease::InQuad);
    // A plain wait, because Until would return at once after a skip and the popup would close
    // before its way out had played.
    co_await Wait(out);
    popup->SetActive(false);
    skipped = false;
}

} // namespace Platform::Games::SL_QOVI
