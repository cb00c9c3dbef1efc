/*
 * Decides whether a win is large enough to celebrate, then shows a popup that fades in, pulses its
 * title and stars and counts up to the amount. Celebrate picks the tier, ShowUniversalWinPopup
 * starts the show, and the take button or a timer ends it in CloseUniversalWinPopup. The tweens,
 * the count and the timer outlive the call that starts them, so a new show and a close both stop
 * the old ones through KillUwpTweens.
 */
#include "kit/slot_manager/UniversalWinPopup.h"

#include "engine/base/Multiples.h"
#include "kit/popups/Dialog.h"
#include "kit/slot_client/UniversalWinPopup.h"
#include "kit/slot_manager/SpriteAmounts.h"
#include "kit/widgets/WithinWindow.h"

namespace Kit::Managed {
namespace {

const auto info =
    Reflect<UniversalWinPopup>("Kit.Managed", "UniversalWinPopup").Method("Celebrate", &UniversalWinPopup::Celebrate);

// Indexed by WinPopupType, so the order has to be that of the enum.
constexpr std::array titleSprites{"big-win", "huge-win", "mega-win"};

} // namespace

std::optional<WinPopupType> GetWinPopupType(double win, double totalBet, const WinPopupOptions& options) {
    const double ratio = MultipleOf(win, totalBet);
    // Lowest tier first, in the order of WinPopupType, because the index found is cast to it. The
    // comparison is strict: with the default options and a bet of 10, a win of 70 gives nothing,
    // 75 gives BigWin and 310 gives MegaWin.
    const std::array above{options.bigWinMultiplier, options.hugeWinMultiplier, options.megaWinMultiplier};
    const auto tier = HighestTier(above, [ratio](double times) { return ratio > times; });
    return tier ? std::optional(WinPopupType(*tier)) : std::nullopt;
}

UniversalWinPopup::UniversalWinPopup(Node& layer, GameAudio& sounds, const WinPopupOptions& chosen)
    : WinCelebration(Backdrop(layer, "UniversalWinPopup")), options(chosen), audio(sounds) {
    Node& popup = *this->popup;
    popup.SetActive(false);
    popup.Add<CanvasGroup>();
    const Color light = Assets::GetColor("accent");
    CelebrationRays(popup, {.at = {0, 120}, .size = 1300, .color = light.WithAlpha(0.5f), .degreesPerSecond = 20});
    sideStars = popup.AddChild("Stars", {.at = {0, 170}});
    // Three stars a side, mirrored by the sign of x: {350, 150} also gives {-350, 150}. The star
    // at y 0 is the larger one.
    for (const float side : {-1.0f, 1.0f})
        for (const Vec2 at : {Vec2(410, 0), Vec2(350, 150), Vec2(370, -140)})
            Picture(
                *sideStars, "Star",
                {.at = at * Vec2(side, 1), .size = Vec2(at.y == 0 ? 140 : 90), .sprite = "fx/star", .color = light});
    winTitleImage = Picture(popup, "Title", {.at = {0, 190}, .size = {760, 380}, .sprite = titleSprites[0]});
    Node& plate =
        Panel(popup, "Plate",
              {.at = {0, -130}, .size = {760, 190}, .radius = Shape::round, .border = light, .borderWidth = 6});
    uwpWinAmountText = AmountLabel(plate, "Amount", {}, {660, 160});

    // A child of the layer and not of the popup, so that ShowTakeButton can show it while the
    // popup is inactive.
    uwpTakeButton =
        TextButton(layer, "Take",
                   {.at = {0, -370}, .size = {400, 124}, .text = "TAKE", .style = ButtonStyle::Main(), .fontSize = 56});
    uwpTakeButton->onClick.Add(this, [this] {
        audio->Play("uiButton");
        Skip();
        CloseUniversalWinPopup();
    });
    HideTakeButton();
}

void UniversalWinPopup::Celebrate(double win, double totalBet, bool closesByItself) {
    if (const auto type = GetWinPopupType(win, totalBet, options)) ShowUniversalWinPopup(*type, win, closesByItself);
}

void UniversalWinPopup::ShowUniversalWinPopup(WinPopupType type, double win, bool closesByItself,
                                              std::function<void()> onClosed) {
    KillUwpTweens();
    skipped = false;
    ShowTakeButton(std::move(onClosed));
    // ShowTakeButton has just enabled the button; here it is held back until the count completes.
    uwpTakeButton->SetInteractable(false);
    winTitleImage->SetSprite(titleSprites.at(std::size_t(type)));
    audio->Play("uiButton");
    popup->SetActive(true);
    popup->Require<CanvasGroup>().alpha = 0;
    uwpTweens.push_back(Tweens::Fade(*popup, 1, options.uwpFadeDuration));
    StartUwpPulse(*sideStars, 1, options.uwpPulseScale);
    // Starts at the large end, so the title shrinks while the stars grow.
    StartUwpPulse(winTitleImage->GetNode(), options.uwpPulseScale, 1);
    AnimateUwpWinCount(win, closesByItself);
}

void UniversalWinPopup::StartUwpPulse(Node& node, float from, float to) {
    node.SetScale(from);
    uwpTweens.push_back(Tweens::Scale(node, to, options.uwpPulseDuration)
                            .SetEase(Ease::InOutSine)
                            .SetLoops(Tween::endless, Loop::Yoyo));
}

void UniversalWinPopup::AnimateUwpWinCount(double win, bool closesByItself) {
    const int decimals = Slot::GetDecimalPlaces(win);
    // The number of decimals is fixed from the final win, so it does not change during the count.
    // A whole win such as 25 is written with two, as 25.00.
    const auto write = [this, places = decimals == 0 ? 2 : decimals](double amount) {
        uwpWinAmountText->SetText(ToSpriteString(FormatFixed(amount, places)));
    };
    write(0);
    count.Start(this, win, options.uwpWinCountDuration, write).OnComplete([=, this] {
        write(win);
        uwpTakeButton->SetInteractable(true);
        if (closesByItself)
            autoClose = After(this, options.uwpAutoSpinAutoCloseDelay, [this] { CloseUniversalWinPopup(); });
    });
}

void UniversalWinPopup::CloseUniversalWinPopup() {
    // Taken out first, because HideTakeButton clears the member. It runs last, so that it may open
    // another popup or borrow the button without this close undoing that.
    const std::function<void()> onTaken = std::move(universalWinPopupCallback);
    KillUwpTweens();
    HideTakeButton();
    audio->Play("uiButton");
    popup->SetActive(false);
    onClosed.Raise();
    if (onTaken) onTaken();
}

void UniversalWinPopup::ShowTakeButton(std::function<void()> onTaken) {
    universalWinPopupCallback = std::move(onTaken);
    uwpTakeButton->GetNode().SetActive(true);
    uwpTakeButton->SetInteractable(true);
}

void UniversalWinPopup::HideTakeButton() {
    universalWinPopupCallback = nullptr;
    uwpTakeButton->GetNode().SetActive(false);
}

void UniversalWinPopup::KillUwpTweens() {
    // A timer left from an earlier show would close the next one too soon.
    autoClose.Cancel();
    for (const Tween& tween : std::exchange(uwpTweens, {})) tween.Kill();
    count.Stop();
}

} // namespace Kit::Managed
