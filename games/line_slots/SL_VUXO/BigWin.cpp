/*
 * Builds a big win banner and plays it as one timed chain: the banner drops, the amount counts up,
 * and a timer closes the popup. Each step starts the next from its completion callback, while the
 * awarding routine only waits for the popup to stop showing. The timer and the skip button both
 * end in Close, which puts the banner and the shrunk nodes back for the next win.
 */
#include "BigWin.h"

#include "kit/line_slot/WinPopup.h"

namespace Platform::Games::SL_VUXO {
namespace {

/// The banner's heights: parked above the screen, and where it hangs while the amount counts.
constexpr float parked = 890, hanging = 190;
// Scale held by the nodes in `shrinking` until Close returns them to 1.
constexpr float shrunk = 0.8f;

} // namespace

BigWin& BigWin::Build(Node& awards, std::vector<Ref<Node>> shrinking) {
    Node& popup = Group(awards, "BigWinPopup");
    BigWin& win = popup.Add<BigWin>(popup);
    win.shrinking = std::move(shrinking);
    Backdrop(popup, "Shade", {.color = Rgb(0x020b1a, 0.55f)});
    win.BigWinFlash_Image =
        Picture(popup, "Flash", {.anchor = Anchor::Fill, .color = Rgb(0xfff4d6), .blend = Blend::Additive});
    win.BigWinFlash_Image->SetAlpha(0);
    Node& stars = popup.AddChild("Stars", {.at = {0, 60}, .size = {1900, 1000}});
    win.Star_Object = stars.Add<StarFountain>(StarOptions{.sprite = "fx/star", .size = 70});
    stars.SetActive(false);

    Node& banner = popup.AddChild("Banner", {.at = {0, parked}, .size = {1000, 560}});
    win.BigWin_Transform = banner;
    AddRays(banner, {0, -40}, 1300, Rgb(0xffd166, 0.5f));
    Picture(banner, "Heading", {.at = {0, 60}, .size = {860, 330}, .sprite = "big-win"});
    Node& plate = Panel(banner, "Plate",
                        {.at = {0, -190},
                         .size = {640, 130},
                         .fill = Rgb(0x061a33, 0.85f),
                         .radius = 65,
                         .border = Rgb(0xffd166),
                         .borderWidth = 4});
    win.BigWin_Text = Title(plate, "Amount", {.anchor = Anchor::Fill, .text = "0.000", .fontSize = 86});
    ButtonArea(popup, "SkipWinAnimation").onClick.Add(&win, &BigWin::SkipWin);
    popup.SetActive(false);
    return win;
}

Routine BigWin::BigWinSequence(double amount) {
    skipped = false;
    // Listeners run before the popup becomes active.
    onOpening.Raise();
    popup->SetActive(true);
    BigWin_Text->SetText(FormatNumber(0.0, "F3"));
    Tweens::Fade(*BigWinFlash_Image, 1, 0.3f).OnComplete([this] { Tweens::Fade(*BigWinFlash_Image, 0, 0.3f); });
    // Left alone, the drop takes 0.3 s, the count 2 s and the hold 2 s, so the popup closes after
    // about 4.3 s.
    dropTween = Tweens::MoveY(*BigWin_Transform, hanging, 0.3f).OnComplete([this, amount] {
        Star_Object->GetNode().SetActive(true);
        Star_Object->PlayStarBurst();
        count.Start(this, amount, 2, [this](double shown) { BigWin_Text->SetText(FormatNumber(shown, "F3")); })
            .OnComplete([this] {
                // A close still pending from before is dropped, so that it cannot cut this hold
                // short.
                ClosePopupTween.Cancel();
                ClosePopupTween = After(this, 2, [this] { Close(); }, TimeBase::Real);
            });
    });
    for (const Ref<Node>& node : shrinking) Tweens::Scale(*node, shrunk, 0.3f);
    co_await WaitWhile([this] { return IsShowing(); });
}

// The drop's completion would start a count and a close that cut the next big win short.
void BigWin::SkipWin() {
    // A tap after the popup has closed changes nothing.
    if (!IsShowing()) return;
    Skip();
    dropTween.Kill();
    ClosePopupTween.Cancel();
    count.Stop();
    Close();
}

void BigWin::Close() {
    popup->SetActive(false);
    // The banner jumps back to 890 without a tween, so the next drop again starts above the
    // screen.
    BigWin_Transform->SetY(parked);
    Star_Object->StopStarBurst();
    Star_Object->GetNode().SetActive(false);
    for (const Ref<Node>& node : shrinking) Tweens::Scale(*node, 1, 0.3f);
}

} // namespace Platform::Games::SL_VUXO
