/*
 * Builds one win popup under the given layer and reuses its nodes for each win. The public Show
 * routines choose a title, a sound and a balance to end on, then run either the small or the
 * cinematic sequence: Open resets the nodes and fixes the targets, StartCount moves the figures,
 * and CloseMainPopup hides the nodes. The sequences and SkipWin meet in isSkipped: the tap writes
 * the final figures at once, and the running routine sees the flag at its next wait and goes on to
 * close. Open has to come first, as it clears that flag and sets the targets a skip writes.
 */
#include "WinPopupAnimation.h"

#include "kit/slot_manager/SpriteAmounts.h"
#include "kit/slot_manager/UIManager.h"
#include "kit/widgets/GroupAlpha.h"
#include "kit/widgets/WithinWindow.h"

namespace Platform::Games::SL_ZEXA {
namespace {

constexpr float countSeconds = 0.7f;
constexpr double holdSeconds = 1.1;
constexpr float coinStartSpeed = 33;
constexpr float coinLoopSpeed = 21;

} // namespace

// The balance comes as a function because the bonus and total popups need its value at the moment
// they open, long after this construction.
WinPopupAnimation::WinPopupAnimation(Node& layer, const Managed::Client& parts, std::function<double()> balance)
    : client(parts), serverBalance(std::move(balance)) {
    winPopupObject = Group(layer, "WinPopup_Object");
    Node& popup = *winPopupObject;
    translucentBackground = Panel(popup, "TranslucentBackground",
                                  {.anchor = Anchor::Fill, .fill = Gradient(Color::Black.WithAlpha(0.75f))});
    winPopupParent = popup.AddChild("WinPopupParent", {.at = {0, -20}});
    Node& body = *winPopupParent;
    // The rays do not turn by themselves; ShowGlow gives them their movement by playing frames.
    winPopupGlowObject = CelebrationRays(body, {.name = "WinPopupGlowObject",
                                                .size = 1300,
                                                .color = Rgb(0xffd76a, 0.45f),
                                                .degreesPerSecond = 0,
                                                .blend = Blend::Additive});
    winTextObject = Picture(body, "WinTextObject", {.at = {0, 190}, .size = {700, 350}, .sprite = "bonus-win"});
    // The coins pile up behind the amount.
    winPopupCoinObject = Picture(body, "WinPopupCoinObject", {.at = {0, -250}, .size = {520, 250}, .sprite = "coins"});
    winPopupCoinObject->GetNode().SetActive(false);
    const Shape plate{.radius = Shape::round, .fill = Rgb(0x0d1838, 0.82f), .softness = 30};
    Node& amount = Panel(body, "WinAmount", {.at = {0, -110}, .size = {760, 200}, .style = plate});
    winText = Managed::AmountLabel(amount, "Win_Text", {}, {680, 130});

    coins = Managed::CoinFountainPool::Build(popup, "CoinFountain",
                                             {.spawnOrigin = {0, -420}, .aim = Managed::ThrowByRanges()});
    skipWinAnimation = ButtonArea(body, "SkipWinAnimation", {.at = {0, 40}, .size = {800, 560}});
    skipWinAnimation->onClick.Add(this, &WinPopupAnimation::SkipWin);
    popup.SetActive(false);
}

// The closing routine is stopped first: a small popup may still be shrinking when the next one
// opens, and its last steps would hide the new one. The tweens are killed before scale and alpha
// are restored, or they would go on writing over them.
void WinPopupAnimation::ResetPopupState() {
    closing.Stop();
    coins->ClearAll();
    amountCountTween.Kill();
    Tweens::KillInside(*winPopupObject);
    winPopupObject->SetActive(false);
    skipWinAnimation->GetNode().SetActive(true);
    winPopupParent->SetScale(1);
    SetGroupAlpha(*winPopupObject, 1);
    SetGroupAlpha(winPopupGlowObject->GetNode(), 0);
    HideCoins();
    WriteAmount(0);
}

void WinPopupAnimation::WriteAmount(double amount) { winText->SetText(Managed::ToSpriteString(amount, "F2")); }

// The win meter counts for each popup, the balance only when asked. The client's currentBalance
// takes its end value at once while the display is still counting, so a popup opened next adds to
// the full sum: from 100 with a win of 5 it is 105 from the start.
void WinPopupAnimation::StartCount(double amount, bool counts) {
    WriteAmount(0);
    amountCountTween = Tweens::Number(this, 0, amount, countSeconds, [this](double shown) { WriteAmount(shown); });
    client.ui->UpdateWin(amount, true);
    if (!counts) return;
    Managed::UIManager& ui = *client.ui;
    ui.UpdateBalance(targetBalance, true);
    ui.currentBalance = targetBalance;
}

Routine WinPopupAnimation::ShowNormalWinPopup(double amount, bool counts) {
    client.audio->Play("normalWin");
    co_await NormalWinRoutine(amount, counts);
}

Routine WinPopupAnimation::ShowBoostWinPopup(double amount, bool counts) {
    // The uncounted boost is the hold and win's: the server's balance may already hold prizes that the player has yet
    // to see collected, so a skip leaves the balance as shown for the bonus's own popup to count up to the server's.
    co_await CinematicWinRoutine(amount, counts, "boost-win", "BoostWin", {}, counts);
}

Routine WinPopupAnimation::ShowBonusWinPopup(double amount, bool isGrand) {
    co_await CinematicWinRoutine(amount, true, isGrand ? "grand-win" : "bonus-win", "BonusWin", serverBalance());
}

Routine WinPopupAnimation::ShowTotalWinPopup(double amount) {
    co_await CinematicWinRoutine(amount, true, "total-win", "anotherWin", serverBalance());
}

// The targets are fixed here, before any count starts, so that a tap during the opening has its
// end values. From a balance of 100, a counted win of 5 aims at 105 and an uncounted one at 100; a
// given endBalance replaces either.
void WinPopupAnimation::Open(double amount, bool counts, std::optional<double> endBalance, bool skipShowsServer) {
    popupDone = false;
    skipShowsServerBalance = skipShowsServer;
    ResetPopupState();
    isSkipped = false;
    targetAmount = amount;
    countsBalance = counts;
    targetBalance = endBalance.value_or(client.ui->currentBalance + (counts ? amount : 0));
    winPopupObject->SetActive(true);
}

// The body is shared with the cinematic popup, so the backdrop and the title have to be switched
// off here.
Routine WinPopupAnimation::NormalWinRoutine(double amount, bool counts) {
    Open(amount, counts);
    translucentBackground->SetActive(false);
    winTextObject->GetNode().SetActive(false);
    winPopupParent->SetScale(0);
    Tweens::Scale(*winPopupParent, 1, 0.3f).SetEase(Ease::OutBack);
    ShowGlow(0.3f);
    StartCount(amount, counts);
    // The tween handle turns false once its count has ended or been killed.
    co_await WaitUntil([this] { return !amountCountTween || isSkipped; });
    WriteAmount(amount);
    // A skipped line-win popup has no hold and no pause of its own: it closes at once, and its caller goes on.
    if (isSkipped) {
        if (counts) client.ui->UpdateBalance(targetBalance, false);
    } else {
        co_await Hold();
    }
    // Set before the closing starts, which runs on its own so that the caller need not wait for
    // it. The handle is kept for ResetPopupState to stop.
    popupDone = true;
    closing = StartRoutine(CloseMainPopup());
}

// Three waits follow one another: the body's drop from triple size, the coins' arrival and the
// count. A tap in one of them leaves through FinishSkip; a tap in the hold simply ends the hold,
// as the figures are final by then.
Routine WinPopupAnimation::CinematicWinRoutine(double amount, bool counts, const std::string& title,
                                               const std::string& sound, std::optional<double> endBalance,
                                               bool skipShowsServer) {
    client.audio->Play(sound);
    Open(amount, counts, endBalance, skipShowsServer);
    translucentBackground->SetActive(true);
    SetGroupAlpha(*translucentBackground, 0);
    Tweens::Fade(*translucentBackground, 1, 0.4f);
    winTextObject->GetNode().SetActive(true);
    winTextObject->SetSprite(Assets::GetSprite(title));
    // One string names both the title's sprite and, with "-in", its animation, so a new title
    // needs both assets.
    PlayOn(*winTextObject, title + "-in", {}, false);
    winPopupParent->SetScale(3);
    Tween scaleIn = Tweens::Scale(*winPopupParent, 1, 0.5f).SetEase(Ease::OutBack);
    co_await WaitUntil([this, scaleIn] { return !scaleIn || isSkipped; });
    if (isSkipped) co_return co_await FinishSkip();

    StartCount(amount, counts);
    ShowGlow(0.5f);
    coins->StartFountain();
    const Ref<ImageAnimation> coinsIn = PlayOn(*winPopupCoinObject, "coins-start", coinStartSpeed, false);
    co_await WaitUntil([this, coinsIn] { return !coinsIn || !coinsIn->IsPlaying() || isSkipped; });
    if (isSkipped) co_return co_await FinishSkip();
    PlayOn(*winPopupCoinObject, "coins-loop", coinLoopSpeed, true);
    // Passes at once if the coins took longer to arrive than the amount to count.
    co_await WaitUntil([this] { return !amountCountTween || isSkipped; });
    if (isSkipped) co_return co_await FinishSkip();
    WriteAmount(amount);
    co_await Hold();
    co_await CloseMainPopup();
    popupDone = true;
}

void WinPopupAnimation::ShowGlow(float fade) {
    Node& glow = winPopupGlowObject->GetNode();
    glow.SetActive(true);
    SetGroupAlpha(glow, 0);
    // The callback holds its own reference and tests it, as the glow may be gone when the fade
    // ends.
    Tweens::Fade(glow, 1, fade).OnComplete([glow = winPopupGlowObject] {
        if (glow) PlayOn(*glow, "popup-glow", {}, true);
    });
}

void WinPopupAnimation::HideCoins() {
    // There may be no animation on the coins to stop, hence the test.
    if (ImageAnimation* frames = winPopupCoinObject->GetNode().Get<ImageAnimation>()) frames->StopAnimation();
    winPopupCoinObject->GetNode().SetActive(false);
}

// Ends on a tap or after the hold, whichever comes first, measured in real time.
Routine WinPopupAnimation::Hold() {
    co_await WaitUntil([this] { return isSkipped; }, holdSeconds, TimeBase::Real);
}

// A second tap, or one with no popup shown, does nothing. The count is killed before the amount is
// written, or its next step would overwrite it. Closing is left to the routine that is waiting.
void WinPopupAnimation::SkipWin() {
    if (isSkipped || !winPopupObject->IsActive()) return;
    isSkipped = true;
    amountCountTween.Kill();
    coins->ClearAll();
    HideCoins();
    WriteAmount(targetAmount);
    Managed::UIManager& ui = *client.ui;
    ui.UpdateWin(targetAmount, false);
    if (countsBalance) ui.UpdateBalance(targetBalance, false);
    else if (skipShowsServerBalance) ui.UpdateBalance(serverBalance(), false);
}

// Leaves the final amount up for half a second, in place of the longer hold, before closing.
Routine WinPopupAnimation::FinishSkip() {
    coins->ClearAll();
    HideCoins();
    WriteAmount(targetAmount);
    if (countsBalance) client.ui->UpdateBalance(targetBalance, false);
    else if (skipShowsServerBalance) client.ui->UpdateBalance(serverBalance(), false);
    co_await Wait(0.5);
    co_await CloseMainPopup();
    popupDone = true;
}

// The tap area goes first, so no tap lands while the popup shrinks. Shrink and fade last equally
// long, so waiting for the fade covers both; scale and alpha are then restored for the next popup.
Routine WinPopupAnimation::CloseMainPopup() {
    skipWinAnimation->GetNode().SetActive(false);
    Tweens::Scale(*winPopupParent, 0, 0.5f).SetEase(Ease::InBack);
    co_await Tweens::Fade(*winPopupObject, 0, 0.5f);
    coins->ClearAll();
    Tweens::KillInside(*winPopupObject);
    winPopupObject->SetActive(false);
    winPopupParent->SetScale(1);
    SetGroupAlpha(*winPopupObject, 1);
}

} // namespace Platform::Games::SL_ZEXA
