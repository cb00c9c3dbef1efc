/*
 * Drives the controls and readouts around the grid: the spin, stop and bet buttons, the bottom
 * bar, the top banner and the day and night looks. Presses and the space key go out as events; the
 * game's answers come back through the Set methods, which store a flag and then redraw what
 * depends on it. The spinning, stopping, autoplay and free-spin flags are shared by nearly all of
 * the redraw code, so a flag has to be written before the redraw that reads it. Awake has to run
 * first, since it finds the canvas groups and the resting positions that the later methods use.
 * The bomb and final-win animations are routines that a caller can await to keep its own steps in
 * order.
 */
#include "MainView.h"

#include <algorithm>

#include "../AudioManager.h"
#include "kit/widgets/Shown.h"

namespace Platform::Games::SL_TOKRA {
namespace {

constexpr float Wait015 = 0.15f;
constexpr float Wait035 = 0.35f;
constexpr float Wait08 = 0.8f;
constexpr float Wait11 = 1.1f;
constexpr float nightShift = 550;
constexpr float dimmedAlpha = 0.42f;

std::string WinLine(double win) { return "<color=#F1C40F>WIN</color> " + FormatFixed(win, 2); }

} // namespace

MainView::MainView(MainViewParts chosen) : parts(std::move(chosen)) {}

void MainView::Awake() {
    // Taken before anything can slide, so the stored positions are the resting ones.
    CaptureDayPositions();
    buyBonusAlphaGroup = parts.buyBonusButton->GetNode().GetOrAdd<CanvasGroup>();
    // The ante's press lands on an area over its switch; the plate that holds both dims as one, as the buy plate does.
    anteBetAlphaGroup = parts.anteBetToggleButton->GetNode().Parent()->GetOrAdd<CanvasGroup>();
    // Needs both canvas groups from the lines above, because it writes their alpha and raycast
    // flags.
    UpdateFeatureButtonsVisualState();
    parts.spinButton->onClick.Add(this, &MainView::HandleSpinButtonClicked);
    parts.stopSpinButton->onClick.Add(this, [this] {
        // After the first press further ones do nothing until SetSpinStartedState or
        // SetIdleBottomBarState clears isStopping.
        if (isStopping) return;
        // The buttons change before the event goes out, so a listener that calls back into this
        // view finds it already stopping.
        SetStoppingButtonsState();
        WithAudio([](AudioManager& audio) { audio.PlaySpinStop(); });
        OnStopClicked.Raise();
    });
    parts.autoSpinStopButton->onClick.Add(this, [this] {
        if (isStopping) return;
        SetStoppingButtonsState();
        WithAudio([](AudioManager& audio) { audio.PlayAutoplayStop(); });
        OnAutoplayStopClicked.Raise();
    });
    parts.betPlusButton->onClick.Add(this, [this] { OnBetIncreaseClicked.Raise(); });
    parts.betMinusButton->onClick.Add(this, [this] { OnBetDecreaseClicked.Raise(); });
    parts.buyBonusButton->onClick.Add(this, [this] { OnBuyBonusClicked.Raise(); });
    parts.anteBetToggleButton->onClick.Add(this, [this] { OnAnteBetToggled.Raise(); });
    Show(parts.candyTransitionImage ? Ref<Node>(parts.candyTransitionImage->GetNode()) : Ref<Node>(), false);
    Show(parts.freeSpinsBadge, false);
}

void MainView::Start() {
    UpdateSpinButtonVisuals();
    // Also raises OnSpinStopped, so listeners already attached hear it once here, before any spin.
    SetIdleBottomBarState();
    Show(parts.topTumbleWinBanner, false);
    parts.tumbleAlphaGroup->alpha = 0;
    parts.tumbleAlphaGroup->blocksRaycasts = false;
    Show(parts.topPromoBannerObj, true);
    parts.promoAlphaGroup->alpha = 1;
    parts.promoAlphaGroup->blocksRaycasts = true;
}

bool MainView::IsShownAndInteractable(const Button& button) {
    return button.GetNode().IsActive() && button.IsInteractable();
}

// The space key stands for whichever of the three buttons is usable, tried in the order auto stop,
// stop, spin. While a free-spin series waits for the player the auto stop is hidden, so the key
// falls through to the spin button.
void MainView::Update() {
    if (!Input::WasKeyPressed(Key::Space)) return;
    if ((isAutoplaying || isInFreeSpins) && IsShownAndInteractable(*parts.autoSpinStopButton))
        return parts.autoSpinStopButton->Click();
    if (IsShownAndInteractable(*parts.stopSpinButton)) return parts.stopSpinButton->Click();
    if (IsShownAndInteractable(*parts.spinButton)) HandleSpinButtonClicked();
}

void MainView::HandleSpinButtonClicked() {
    Node& spin = parts.spinButton->GetNode();
    // A punch still running is ended and the scale put back to 1; otherwise quick presses would
    // each start from a half-punched size.
    Tweens::Kill(spin);
    spin.SetScale(1);
    Tweens::PunchScale(spin, -0.08f, 0.14f, 10, 1);
    // Blocks a second press until a redraw through SetSpinningButtonsState makes the button
    // pressable again.
    parts.spinButton->SetInteractable(false);
    if (isAutoplaying) {
        SetStoppingButtonsState();
        WithAudio([](AudioManager& audio) { audio.PlayAutoplayStop(); });
        OnAutoplayStopClicked.Raise();
    } else if (isSpinning) {
        SetStoppingButtonsState();
        WithAudio([](AudioManager& audio) { audio.PlaySpinStop(); });
        OnStopClicked.Raise();
    } else {
        WithAudio([](AudioManager& audio) { audio.PlaySpinStart(); });
        OnSpinClicked.Raise();
    }
}

// Buttons

void MainView::SetSpinningButtonsState(bool spinning) {
    // Leaves just one of spin, stop and auto stop showing. The cases go from the most special to
    // the plain one, and each returns, so their order matters: a waiting series must be tested
    // before the general free-spin case, which would hide the spin button. The autoplay button
    // appears only in the last, idle case.
    isSpinning = spinning;
    Button& spin = *parts.spinButton;
    Button& stop = *parts.stopSpinButton;
    Button& autoStop = *parts.autoSpinStopButton;
    if (isInFreeSpins && isFreeSpinWaiting && !spinning) {
        Show(parts.stopSpinButton, false);
        Show(parts.autoSpinStopButton, false);
        Show(parts.spinButton, true);
        spin.SetInteractable(true);
        Show(parts.autoplayButtonObj, false);
        return;
    }
    if (isAutoplaying || isInFreeSpins) {
        Show(parts.spinButton, false);
        Show(parts.stopSpinButton, false);
        Show(parts.autoSpinStopButton, true);
        // Between two spins of a series the auto stop stays visible but can't be pressed; it opens
        // only while a spin runs that has not been told to stop.
        autoStop.SetInteractable(spinning && !isStopping);
        Show(parts.autoplayButtonObj, false);
        return;
    }
    if (spinning) {
        // Autoplay or free spins are off by now, yet their stop button still shows: the series
        // ended while its spin was running. The button stays, disabled, until that spin is over,
        // instead of turning into a live stop button.
        if (autoStop.GetNode().IsActiveSelf()) {
            Show(parts.spinButton, false);
            Show(parts.stopSpinButton, false);
            autoStop.SetInteractable(false);
            Show(parts.autoplayButtonObj, false);
            return;
        }
        Show(parts.autoSpinStopButton, false);
        // The click's punch may still be running on a button about to be hidden; the reset lets it
        // come back at full size.
        Tweens::Kill(spin.GetNode());
        spin.GetNode().SetScale(1);
        Show(parts.spinButton, false);
        Show(parts.stopSpinButton, true);
        stop.SetInteractable(!isStopping);
        Show(parts.autoplayButtonObj, false);
        return;
    }
    Show(parts.stopSpinButton, false);
    Show(parts.autoSpinStopButton, false);
    Show(parts.spinButton, true);
    spin.SetInteractable(true);
    Show(parts.autoplayButtonObj, true);
}

// Shows the pressed stop button as disabled. It marks the view as spinning too, so a redraw before
// the next state change does not bring back the idle buttons.
void MainView::SetStoppingButtonsState() {
    isSpinning = isStopping = true;
    // Has to be read before the Show calls below, which change the very active flag it looks at.
    const bool autoStop = isAutoplaying || isInFreeSpins || parts.autoSpinStopButton->GetNode().IsActiveSelf();
    Show(parts.spinButton, false);
    Show(parts.stopSpinButton, !autoStop);
    Show(parts.autoSpinStopButton, autoStop);
    (autoStop ? parts.autoSpinStopButton : parts.stopSpinButton)->SetInteractable(false);
    Show(parts.autoplayButtonObj, false);
}

void MainView::UpdateSpinButtonVisuals() {
    // Does most of the work; the branches below only correct the spin button or refresh the badge.
    SetSpinningButtonsState(isSpinning);
    // A series that waits for the player keeps the spin button that the line above showed.
    if (isInFreeSpins) {
        if (isFreeSpinWaiting) return;
        Show(parts.spinButton, false);
        parts.spinButton->SetInteractable(false);
    } else if (isAutoplaying) {
        // A negative count means "redraw with the number already remembered".
        UpdateSpinsBadge(-1);
    } else {
        parts.spinButton->SetInteractable(!isSpinning);
    }
}

void MainView::SetBetButtons(bool interactable) {
    parts.betPlusButton->SetInteractable(interactable);
    parts.betMinusButton->SetInteractable(interactable);
}

// Here "not interactable" stands for "a spin is running": the argument is stored inverted in
// isSpinning. During free spins the call is ignored, as the series has its own button rules.
void MainView::SetSpinButtonInteractable(bool interactable) {
    if (isInFreeSpins) return;
    // Already spinning and told so again: the bet buttons are locked and the rest is left as
    // drawn.
    if (isSpinning && !interactable) {
        SetBetButtons(false);
        return;
    }
    const bool wasSpinning = isSpinning;
    // Written before the feature buttons are updated, since their availability depends on it.
    isSpinning = !interactable;
    SetBetButtons(interactable && !isAutoplaying && !isBuyFeatureActive);
    UpdateFeatureButtonsVisualState();
    // The buttons are redrawn only when the state flips, so repeated calls with the same value
    // leave them alone.
    if (isSpinning != wasSpinning) UpdateSpinButtonVisuals();
}

void MainView::SetSpinStartedState(bool autoplay, int remaining) {
    isAutoplaying = autoplay;
    remainingAutoplayCount = remaining;
    isSpinning = true;
    // Cleared before the redraw below, which would otherwise show the new spin's stop button
    // disabled.
    isStopping = false;
    // Lets a zero passed to SetWin clear the previous round's win from now on.
    displayedWin = 0;
    // Both win objects are hidden before the badge update, because UpdateSpinsBadge shows the
    // instruction only when it finds them inactive.
    Show(parts.winCountObj, false);
    Show(parts.payoutMultiplayerObj, false);
    UpdateSpinsBadge(remaining);
    SetSpinningButtonsState(true);
    UpdateFeatureButtonsVisualState();
    OnSpinStarted.Raise();
}

void MainView::SetIdleBottomBarState() {
    // All three flags fall before any redraw. SetSpinButtonInteractable then sees no change in
    // isSpinning and only frees the bet and feature buttons, or does nothing during free spins.
    isBuyFeatureActive = isSpinning = isStopping = false;
    Show(parts.payoutMultiplayerObj, false);
    Show(parts.winCountObj, false);
    UpdateSpinsBadge(-1);
    SetSpinningButtonsState(false);
    SetSpinButtonInteractable(true);
    OnSpinStopped.Raise();
}

void MainView::UpdateFeatureButtonsVisualState() {
    const bool anteAvailable = !isSpinning && !isAutoplaying && !isInFreeSpins;
    const bool buyAvailable = anteAvailable && !isAnteBetActive;
    // Bit 1 is the ante, bit 2 the buy button. Idle with the ante off gives 3, both bright; idle
    // with the ante on gives 1, buy dimmed; a running spin gives 0, both dimmed.
    const int mask = (anteAvailable ? 1 : 0) | (buyAvailable ? 2 : 0);
    // An unchanged mask skips the work, so a value set on these buttons elsewhere stays until the
    // mask changes.
    if (mask == std::exchange(lastFeatureVisualMask, mask)) return;
    const auto apply = [](Button& button, CanvasGroup& group, bool available) {
        button.SetInteractable(available);
        group.alpha = available ? 1 : dimmedAlpha;
        group.interactable = available;
        group.blocksRaycasts = available;
    };
    apply(*parts.anteBetToggleButton, *anteBetAlphaGroup, anteAvailable);
    apply(*parts.buyBonusButton, *buyBonusAlphaGroup, buyAvailable);
}

void MainView::SetAnteBetState(bool on) {
    isAnteBetActive = on;
    UpdateFeatureButtonsVisualState();
}

// The bottom bar

void MainView::UpdateSpinsBadge(int count) {
    // Negative counts fall back on a remembered one: the last badge number in free spins, the
    // remaining autoplay spins otherwise.
    if (count < 0) count = isInFreeSpins ? lastBadgeCount : remainingAutoplayCount;
    // A free-spin badge shows even at 0, while an autoplay badge disappears there.
    const bool shown = isInFreeSpins || (isAutoplaying && count > 0);
    Show(parts.freeSpinsBadge, shown);
    // The instruction fills the bar only when no badge, win or bought feature claims it. Callers
    // that want it back must hide the win objects first.
    const bool instruction = !shown && !parts.winCountObj->IsActiveSelf() &&
                             !parts.payoutMultiplayerObj->IsActiveSelf() && !isBuyFeatureActive;
    Show(parts.spinInstructionObj, instruction);
    if (!shown) return;
    parts.freeSpinsBadgeImage->SetSprite(isInFreeSpins ? "badge-free" : "badge-auto");
    lastBadgeCount = count;
    parts.freeSpinsCountText->SetText(fmt::format("{}", count));
}

void MainView::SetTumbleStepWin(double tumbleWin, const Sprite* symbolSprite, int count, double payout,
                                const std::string& detail) {
    // Both values are set, so a zero that the HUD sends later in the round does not wipe this win.
    displayedWin = lastTotalWinDisplayed = tumbleWin;
    if (tumbleWin > 0) {
        Show(parts.winCountObj, true);
        parts.winCountText->SetText(FormatFixed(tumbleWin, 2));
        Show(parts.freeSpinsBadge, false);
    }
    // Decides between three looks. With count 8 and payout 2.5 the symbol line is shown; with
    // count 0 and a win of 12.5 only the total is; with no win and nothing counted the bar goes
    // back to its badge or instruction.
    const bool counted = count >= 1 && payout > 0;
    if (tumbleWin > 0 && !counted) {
        Show(parts.payoutMultiplayerObj, false);
        Show(parts.spinInstructionObj, false);
        Show(parts.freeSpinsBadge, false);
        Show(parts.autoSpinCountObj, false);
        parts.totalWinText->SetText(WinLine(tumbleWin));
        return;
    }
    if (tumbleWin <= 0 && !counted) {
        Show(parts.payoutMultiplayerObj, false);
        Show(parts.winCountObj, false);
        UpdateSpinsBadge(-1);
        return;
    }
    Show(parts.payoutMultiplayerObj, true);
    Show(parts.spinInstructionObj, false);
    Show(parts.freeSpinsBadge, false);
    Show(parts.autoSpinCountObj, false);
    parts.payoutMultiplayerText->SetText(
        SpriteTextUtility::FormatCountWithSpriteAsset(count, parts.payoutMultiplayerText.Get()));
    // A step without a sprite hides the icon, so the symbol of an earlier step can't linger beside
    // this count.
    parts.payoutMultiplierIcon->GetNode().SetActive(symbolSprite != nullptr);
    if (symbolSprite) parts.payoutMultiplierIcon->SetSprite(*symbolSprite);
    parts.payoutMultiplierLabel->SetText(
        SpriteTextUtility::FormatWithSpriteAsset(payout, parts.payoutMultiplierLabel.Get(), false, true));
    if (!detail.empty())
        parts.totalWinText->SetText(WinLine(tumbleWin) + "\n" + fmt::format("<size=65%>{}</size>", detail));
}

// displayedWin belongs to the current round, lastTotalWinDisplayed to the text on screen. After a
// win of 5 both are 5 and a zero is ignored; SetSpinStartedState sets the first to 0, so the next
// zero writes "0.00" and clears the second, and further zeros return early.
void MainView::SetWin(double win) {
    if (win > 0) {
        displayedWin = lastTotalWinDisplayed = win;
        Show(parts.winCountObj, true);
        parts.winCountText->SetText(FormatFixed(win, 2));
        parts.totalWinText->SetText(WinLine(win));
        Show(parts.payoutMultiplayerObj, false);
        Show(parts.spinInstructionObj, false);
        Show(parts.freeSpinsBadge, false);
        Show(parts.autoSpinCountObj, false);
        return;
    }
    // A zero from the HUD does not wipe a win shown during the round.
    if (displayedWin > 0 || lastTotalWinDisplayed == 0) return;
    lastTotalWinDisplayed = 0;
    Show(parts.winCountObj, false);
    parts.totalWinText->SetText("0.00");
    Show(parts.payoutMultiplayerObj, false);
    UpdateSpinsBadge(-1);
}

void MainView::SetBuyFeatureState() {
    // Until SetIdleBottomBarState clears it, this flag keeps the instruction hidden and stops
    // SetSpinButtonInteractable from unlocking the bet buttons.
    isBuyFeatureActive = true;
    Show(parts.spinInstructionObj, false);
    Show(parts.payoutMultiplayerObj, false);
    Show(parts.winCountObj, false);
    Show(parts.autoSpinCountObj, false);
    SetBetButtons(false);
}

void MainView::SetAutoplayState(bool on, int remaining) {
    isAutoplaying = on;
    remainingAutoplayCount = remaining;
    if (on) {
        SetBetButtons(false);
        UpdateFeatureButtonsVisualState();
        // With no spins left to announce, only the buttons are redrawn; a win on the bar and the
        // status message stay.
        if (remaining < 1) return UpdateSpinButtonVisuals();
        SetStatusMessage(fmt::format("AUTO SPINS LEFT {}", remaining));
    } else {
        SetBetButtons(!isSpinning && !isInFreeSpins);
        UpdateFeatureButtonsVisualState();
        // During free spins the badge and the bar belong to the series, so ending autoplay there
        // must not clear them.
        if (isInFreeSpins) return UpdateSpinButtonVisuals();
        SetStatusMessage("");
    }
    Show(parts.payoutMultiplayerObj, false);
    Show(parts.winCountObj, false);
    UpdateSpinsBadge(on ? remaining : -1);
    UpdateSpinButtonVisuals();
}

void MainView::ClearBalance() {
    // Every comparison with NaN is false, so the next SetBalance gets past its early return
    // whatever it brings. Had the old 100 been kept, a new balance of 100 would differ by 0 and
    // the text would stay blank.
    lastDisplayedBalance = std::numeric_limits<double>::quiet_NaN();
    parts.balanceText->SetText("");
}

void MainView::SetBalance(double balance) {
    // Must stay in the form "return if close": turned into "write if different", it would no
    // longer let the NaN from ClearBalance through.
    if (std::abs(balance - lastDisplayedBalance) <= 0.0001) return;
    lastDisplayedBalance = balance;
    parts.balanceText->SetWrap(false);
    parts.balanceText->SetText(SpriteTextUtility::FormatWithSpriteAsset(balance, parts.balanceText.Get(), false, true));
}

void MainView::SetBet(double effectiveBet, double anteBetAmount) {
    // The two amounts are compared apart, so a change in one does not rewrite the other. Unlike in
    // SetBalance, a NaN would fail this test and leave the text alone, so it can't serve as a
    // reset mark here.
    if (std::abs(effectiveBet - lastDisplayedEffectiveBet) > 0.0001) {
        lastDisplayedEffectiveBet = effectiveBet;
        parts.currentBetText->SetWrap(false);
        parts.currentBetText->SetText(
            SpriteTextUtility::FormatWithSpriteAsset(effectiveBet, parts.currentBetText.Get(), false, true));
    }
    if (std::abs(anteBetAmount - lastDisplayedAnteBet) > 0.0001) {
        lastDisplayedAnteBet = anteBetAmount;
        parts.anteBetAmountText->SetWrap(false);
        parts.anteBetAmountText->SetText(
            SpriteTextUtility::FormatWithSpriteAsset(anteBetAmount, parts.anteBetAmountText.Get(), false, true));
    }
}

void MainView::SetStatusMessage(const std::string& text) {
    // The banner is optional. Without one the message is dropped and StatusMessage returns an
    // empty string, since the label is the only place it is kept.
    if (!parts.statusBannerText) return;
    Label& status = *parts.statusBannerText;
    status.SetText(text);
    Tweens::Kill(status.GetNode());
    status.GetNode().SetScale(1);
    Tweens::PunchScale(status.GetNode(), 0.12f, 0.18f, 10, 1);
}

std::string MainView::StatusMessage() const {
    return parts.statusBannerText ? parts.statusBannerText->GetText() : std::string();
}

// The top banner

void MainView::ShowTopTumbleWinBanner(double win) {
    if (parts.topPromoBannerObj->IsActiveSelf()) {
        CanvasGroup& promo = *parts.promoAlphaGroup;
        Tweens::Kill(promo);
        // Switched off at once, not at the end of the fade, so the fading banner takes no more
        // presses.
        promo.blocksRaycasts = false;
        Tweens::Fade(promo, 0, 0.25f).OnComplete([this] { Show(parts.topPromoBannerObj, false); });
    }
    // The entrance plays only when the banner was hidden; while it shows, a call just changes the
    // amount.
    if (!parts.topTumbleWinBanner->IsActiveSelf()) {
        Node& banner = *parts.topTumbleWinBanner;
        banner.SetActive(true);
        CanvasGroup& group = *parts.tumbleAlphaGroup;
        Tweens::Kill(group);
        group.alpha = 0;
        Tweens::Fade(group, 1, 0.25f);
        group.blocksRaycasts = true;
        Tweens::Kill(banner);
        banner.SetScale(0.85f);
        Tweens::Scale(banner, 1.0f, 0.25f).SetEase(Ease::OutBack);
    }
    parts.topTumbleWinText->SetWrap(false);
    parts.topTumbleWinText->SetText(SpriteTextUtility::FormatTopTumbleWin(win, parts.topTumbleWinText.Get(), true));
}

void MainView::HideTopTumbleWinBanner(bool immediate) {
    CanvasGroup& tumble = *parts.tumbleAlphaGroup;
    CanvasGroup& promo = *parts.promoAlphaGroup;
    if (immediate) {
        // The fades are ended before the values are written, or a running one would overwrite them
        // in the next frames.
        Tweens::Kill(tumble);
        Tweens::Kill(promo);
        tumble.alpha = 0;
        tumble.blocksRaycasts = false;
        Show(parts.topTumbleWinBanner, false);
        Show(parts.topPromoBannerObj, true);
        promo.alpha = 1;
    } else {
        // With no win banner up there is nothing to swap, and the promo banner is not faded in
        // anew.
        if (!parts.topTumbleWinBanner->IsActiveSelf()) return;
        Tweens::Kill(tumble);
        Tweens::Fade(tumble, 0, 0.25f).OnComplete([this] { Show(parts.topTumbleWinBanner, false); });
        Show(parts.topPromoBannerObj, true);
        Tweens::Kill(promo);
        promo.alpha = 0;
        Tweens::Fade(promo, 1, 0.25f);
    }
    promo.blocksRaycasts = true;
}

Label& MainView::GetFlyer() {
    // One label is made on first use and then reused for every bomb.
    if (flyerText) return *flyerText;
    Label& flyer = UseGlyphs(Title(*parts.flyerLayer, "MultiplierFlyer",
                                   {.size = {300, 100}, .fontSize = 54, .color = Color(1, 0.95f, 0.15f, 1)}));
    // It flies above other controls and must not catch presses meant for them.
    flyer.raycastTarget = false;
    flyer.SetWrap(false);
    flyer.GetNode().SetActive(false);
    flyerText = flyer;
    return flyer;
}

// Flies one bomb's multiplier from its cell to the banner, then shows the formula there. All
// flights share one label, so a caller has to await one before starting the next, or the second
// would take the label from the first.
Routine MainView::AnimateBombMultiplierFlyUp(Vec2 fromWorldPos, int multiplier, double baseTumbleWin,
                                             int runningMultiplier) {
    if (!parts.topTumbleWinBanner->IsActiveSelf()) ShowTopTumbleWinBanner(baseTumbleWin);
    Label& flyer = GetFlyer();
    Node& node = flyer.GetNode();
    // Draws the flyer over whatever else its layer holds.
    node.SetAsLastSibling();
    node.SetActive(true);
    node.SetWorldPosition(fromWorldPos);
    node.SetScale(1);
    flyer.SetText(SpriteTextUtility::FormatBombMultiplier(multiplier));
    Tweens::Kill(node);
    // Growing and shrinking take 0.21 s each, together the 0.42 s of the flight below, so the text
    // lands at its normal size.
    Tweens::Sequence(this)
        .Append(Tweens::Scale(node, 1.5f, 0.21f).SetEase(Ease::OutQuad))
        .Append(Tweens::Scale(node, 1.0f, 0.21f).SetEase(Ease::InQuad));
    co_await Tweens::MoveWorld(node, parts.topTumbleWinBanner->WorldPosition(), 0.42f).SetEase(Ease::OutQuad);
    node.SetActive(false);
    WithAudio([](AudioManager& audio) { audio.PlaySymbolPop(); });
    Node& banner = *parts.topTumbleWinBanner;
    Tweens::Kill(banner);
    banner.SetScale(1);
    Tweens::PunchScale(banner, 0.18f, 0.22f, 10, 1);
    // Base win and running multiplier are passed separately; the multiplied amount first appears
    // in FinalizeTumbleWinMultipliers.
    parts.topTumbleWinText->SetText(
        SpriteTextUtility::FormatTopTumbleWinFormula(baseTumbleWin, runningMultiplier, parts.topTumbleWinText.Get()));
    co_await Wait(Wait015);
}

// Turns the formula into the final amount. An awaiting caller goes on after the two waits, 0.35 +
// 0.8 = 1.15 s.
Routine MainView::FinalizeTumbleWinMultipliers(double baseWin, int totalMultiplier, double paidWin) {
    if (!parts.topTumbleWinBanner->IsActiveSelf()) ShowTopTumbleWinBanner(baseWin);
    co_await Wait(Wait035);
    Node& banner = *parts.topTumbleWinBanner;
    Tweens::Kill(banner);
    banner.SetScale(1);
    Tweens::PunchScale(banner, 0.25f, 0.3f, 8, 1);
    // The banner never shows more than is paid: a base of 10 times 25 is 250, but with 200 paid it
    // shows 200.
    parts.topTumbleWinText->SetText(SpriteTextUtility::FormatTopTumbleWin(std::min(baseWin * totalMultiplier, paidWin),
                                                                          parts.topTumbleWinText.Get(), true));
    co_await Wait(Wait08);
}

// The looks

void MainView::CaptureDayPositions() {
    // Runs its body once. ApplyThemeMode calls it as well, and a second capture there could store
    // a night or half-slid position as the day one.
    if (std::exchange(dayPositionsCaptured, true)) return;
    slotFrameContainerRect = parts.slotFrameImage->GetNode().Parent();
    slotFrameDayX = slotFrameContainerRect->Position().x;
    buyButtonDayX = parts.buyBonusButton->GetNode().Position().x;
    anteButtonDayX = parts.anteBetToggleButton->GetNode().Parent()->Position().x;
}

void MainView::SetFreeSpinsDisplay(bool on, int remaining) {
    // Comes first, because the badge, the feature buttons and the spin button below all read it.
    isInFreeSpins = on;
    if (!on) isFreeSpinWaiting = false;
    // Has to precede ApplyThemeMode, which takes the buy button's day alpha from the mask stored
    // here.
    UpdateFeatureButtonsVisualState();
    UpdateSpinsBadge(remaining);
    if (on) parts.buyBonusButton->SetInteractable(false);
    else if (parts.topTumbleWinBanner->IsActiveSelf()) HideTopTumbleWinBanner(true);
    ApplyThemeMode(on);
    UpdateSpinButtonVisuals();
}

void MainView::SetFreeSpinsIdle(bool waiting) {
    // Waiting counts only inside a series; outside one the request is stored as false.
    isFreeSpinWaiting = waiting && isInFreeSpins;
    UpdateSpinButtonVisuals();
}

void MainView::ApplyThemeMode(bool night) {
    // Asking for the look already in place does nothing, so the slides and the sweep don't
    // restart.
    if (night == isCurrentlyNightMode) return;
    isCurrentlyNightMode = night;
    CaptureDayPositions();
    Node& buy = parts.buyBonusButton->GetNode();
    Node& ante = *parts.anteBetToggleButton->GetNode().Parent();
    const Ease slide = night ? Ease::InBack : Ease::OutBack;
    for (auto [node, dayX] : {std::pair{&buy, buyButtonDayX}, std::pair{&ante, anteButtonDayX}}) {
        Tweens::Kill(*node);
        // Night shifts by a fixed distance from the stored day position, not from the current one:
        // a day x of 600 goes to 50 and returns to exactly 600, even if a slide was cut short.
        Tweens::MoveX(*node, night ? dayX - nightShift : dayX, 0.45f).SetEase(slide);
        // A wide window would show them past the design's edge: they fade as they go.
        const float dayAlpha = node == &buy ? (lastFeatureVisualMask & 2 ? 1.0f : dimmedAlpha) : 1.0f;
        // On the way back to day the buy button fades to full when its mask bit is set, and to the
        // dimmed alpha otherwise.
        Tweens::Fade(*node, night ? 0.0f : dayAlpha, 0.45f);
    }
    Tweens::Kill(*slotFrameContainerRect);
    // A captured day position of exactly 0 is replaced by 143.6.
    Tweens::MoveX(*slotFrameContainerRect, night ? 6 : (slotFrameDayX == 0 ? 143.6f : slotFrameDayX), 0.5f)
        .SetEase(Ease::InOutCubic);
    RestartRoutine(transition, PlayCandyTransitionRoutine());
    for (auto [image, sprite] : {std::pair{parts.backgroundImage.Get(), night ? "backdrop-night" : "backdrop"},
                                 std::pair{parts.slotFrameImage.Get(), night ? "frame-night" : "frame"}}) {
        Tweens::Kill(*image);
        // The picture dims to 0.3 in 0.18 s, is swapped at its faintest and returns in 0.22 s. The
        // callback runs after this loop has ended, so it holds its own image reference and a copy
        // of the sprite name.
        Tweens::Sequence(this)
            .Append(Tweens::Fade(*image, 0.3f, 0.18f))
            .AppendCallback([image = Ref(image), sprite = std::string(sprite)] { image->SetSprite(sprite); })
            .Append(Tweens::Fade(*image, 1, 0.22f));
    }
}

Routine MainView::PlayCandyTransitionRoutine() {
    // The sweep is optional; without an image the routine ends at once and the rest of the change
    // goes on.
    if (!parts.candyTransitionImage) co_return;
    Image& sweep = *parts.candyTransitionImage;
    sweep.GetNode().SetActive(true);
    sweep.SetAlpha(0);
    // The parts add up to the wait below: 0.3 in, 1.1 - 0.6 = 0.5 held, 0.3 out. Changing a fade
    // means changing the 0.6 as well, or the image is hidden too early or too late.
    Tweens::Sequence(this)
        .Append(Tweens::Fade(sweep, 1, 0.3f))
        .AppendInterval(Wait11 - 0.6f)
        .Append(Tweens::Fade(sweep, 0, 0.3f));
    co_await Wait(Wait11);
    sweep.GetNode().SetActive(false);
}

void MainView::KillAllTweens() {
    // Stopped along with the tweens, so the sweep routine does not resume later to hide its image.
    transition.Stop();
    for (const Ref<Node>& node :
         {Ref<Node>(parts.slotFrameImage->GetNode()), slotFrameContainerRect,
          Ref<Node>(parts.backgroundImage->GetNode()), Ref<Node>(parts.statusBannerText->GetNode()),
          Ref<Node>(parts.buyBonusButton->GetNode()), Ref<Node>(parts.anteBetToggleButton->GetNode()),
          Ref<Node>(parts.spinButton->GetNode()), Ref<Node>(parts.autoSpinStopButton->GetNode()),
          parts.topTumbleWinBanner})
        if (node) Tweens::Kill(*node);
    // The flyer exists only once a bomb has flown, hence the check.
    if (flyerText) Tweens::Kill(flyerText->GetNode());
    // Fades are started on the canvas groups and images themselves, not on their nodes, so these
    // are ended by their own target.
    Tweens::Kill(*parts.tumbleAlphaGroup);
    Tweens::Kill(*parts.promoAlphaGroup);
    Tweens::Kill(*parts.backgroundImage);
    Tweens::Kill(*parts.slotFrameImage);
}

} // namespace Platform::Games::SL_TOKRA
