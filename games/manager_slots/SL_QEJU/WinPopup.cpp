/*
 * Shows a win in a popup that grows in, counts the amount up and shrinks away again. `PopulateWin`
 * opens it and then waits twice: for a tap or the time limit, and for the closing to finish. Both
 * ways out lead through `SkipWin`, which starts `EndPopupAnim`. `isSkipped` tells that the closing
 * has begun and `checkPopups` that the popup is still up, so the caller goes on when the second
 * turns false.
 */
#include "WinPopup.h"

#include "FrameAnimation.h"
#include "kit/widgets/WithinWindow.h"

namespace Platform::Games::SL_QEJU {
namespace {

constexpr float countSeconds = 1.5f;
constexpr double closesAfter = 4;

} // namespace

WinPopup::WinPopup(Node& layer, const Managed::Client& parts) : client(parts) {
    winPopupObject =
        Panel(layer, "WinPopup_Object",
              {.anchor = Anchor::Fill, .fill = Gradient(Color::Black.WithAlpha(0.72f)), .blocksInput = true});
    Node& popup = *winPopupObject;
    winPopupParent = popup.AddChild("WinPopupParent");
    Node& body = *winPopupParent;
    glowObject = CelebrationRays(body, {.name = "GlowObject",
                                        .size = 1200,
                                        .color = Rgb(0xffc83d, 0.5f),
                                        .degreesPerSecond = 0,
                                        .blend = Blend::Additive});
    crackerObject = Picture(body, "CrackerObject", {.at = {0, -40}, .size = {900, 900}, .sprite = "firework-burst"});
    title = Picture(body, "Title", {.at = {0, 220}, .size = {760, 380}, .sprite = "big-win"});
    const Shape plate{.radius = Shape::round, .fill = Rgb(0x5a0b0b, 0.85f), .softness = 30};
    Node& amount = Panel(body, "WinAmount", {.at = {0, -140}, .size = {760, 180}, .style = plate});
    winText = Title(amount, "Win_Text", {.size = {700, 140}, .fontSize = 110, .color = Rgb(0xffd76a)});
    coinObject = Managed::CoinFountainPool::Build(popup, "CoinObject",
                                                  {.spawnOrigin = {0, -520}, .aim = Managed::ThrowByRanges()});
    ButtonArea(popup, "SkipButton").onClick.Add(this, &WinPopup::SkipWin);
    // The popup stays inactive between wins; its parts are built once and used again.
    popup.SetActive(false);
}

Routine WinPopup::PopulateWin(Kind kind, double amount) {
    checkPopups = true;
    isSkipped = false;
    const std::array titles{"big-win", "epic-win", "total-win"};
    // The kinds count from 1 and the array from 0, so Total, 3, takes "total-win" at index 2. The
    // name also picks the title's opening frames, here "total-win-in".
    const std::string shown = titles.at(std::size_t(kind) - 1);
    title->SetSprite(Assets::GetSprite(shown));
    client.audio->Play("BigWin");
    Node& body = *winPopupParent;
    body.SetScale(0);
    winPopupObject->SetActive(true);
    // Tweens left inside the popup are cleared before the new ones start, since they would pull at
    // the same nodes.
    Tweens::KillInside(*winPopupObject);
    Load(*title, shown + "-in", {}, false);
    Load(*glowObject, "popup-glow", {}, true);
    Load(*crackerObject, "popup-cracker", {}, true);
    Tweens::Scale(body, 1, 0.5f).SetEase(Ease::OutBack);
    winText->SetText(FormatNumber(0, "F3"));
    coinObject->StartFountain();
    winPopupTextTween = Tweens::Number(this, 0, amount, countSeconds,
                                       [this](double shown) { winText->SetText(FormatNumber(shown, "F3")); });
    co_await WaitUntil([this] { return isSkipped; }, closesAfter, TimeBase::Real);
    // After a tap the closing is already under way; after the time limit it is started here.
    if (!isSkipped) SkipWin();
    co_await WaitWhile([this] { return checkPopups; });
}

void WinPopup::SkipWin() {
    // A tap while no popup is up changes nothing, and a second tap during the shrinking does not
    // start another closing.
    if (!checkPopups || std::exchange(isSkipped, true)) return;
    Log::Info("Skip win called");
    winPopupTextTween.Kill();
    // If the tap comes within the first half second, the opening is still growing the body and
    // would work against the shrinking.
    Tweens::Kill(*winPopupParent);
    StartRoutine(EndPopupAnim());
}

Routine WinPopup::EndPopupAnim() {
    co_await Tweens::Scale(*winPopupParent, 0, 0.5f).SetEase(Ease::InBack);
    coinObject->ClearAll();
    Tweens::KillInside(*winPopupObject);
    winPopupObject->SetActive(false);
    // This comes last because it releases `PopulateWin`, and with it a next popup that uses the
    // same nodes.
    checkPopups = false;
}

} // namespace Platform::Games::SL_QEJU
