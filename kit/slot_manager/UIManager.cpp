/*
 * Keeps the HUD's bet, balance and win readouts in step with the session's data, and handles the
 * quit entry, the back key, focus and fullscreen. The balance held and the balance shown are
 * separate: a count may still be running, or the figure may be withheld while in doubt, and a few
 * flags record what the readout stands for. Bet changes go through one function that works out the
 * total stake, which the check for a short balance then uses. The slot manager must be attached
 * before initial data or a balance arrives, since both paths call it.
 */
#include "kit/slot_manager/UIManager.h"

#include "kit/session/HostFocus.h"
#include "kit/slot_manager/SlotManager.h"
#include "kit/slot_manager/SpriteAmounts.h"
#include "kit/widgets/FollowFullscreen.h"

namespace Kit::Managed {
namespace {

// The strings are the names by which these members are reached from outside, so they have to stay
// as they are even if the C++ members are renamed; "quitPopup" already differs from its getter.
const auto info = Reflect<UIManager>("Kit.Managed", "UIManager")
                      .Field("quitPopup", &UIManager::BackKeyPopup)
                      .Method("OpenQuitPopup", &UIManager::OpenQuitPopup)
                      .Method("ClosePopup", &UIManager::ClosePopup)
                      .Method("OnFocusChanged", &UIManager::OnFocusChanged)
                      .Method("OnFullscreenChanged", &UIManager::OnFullscreenChanged)
                      .Field("IsAtRest", &UIManager::IsAtRest);

} // namespace

UIManager::UIManager(const Client& parts, const Slot::Hud& controls, JackpotDisplay& jackpots,
                     const ClientOptions& chosen)
    : client(parts), hud(controls), jackpots(jackpots), options(chosen.ui), paytable(*parts.rules, chosen.paytable),
      betCounter(chosen.ui.firstBet) {
    hud.betPlusButton.OnClick(this, [this] { ChangeBet(true); });
    hud.betMinusButton.OnClick(this, [this] { ChangeBet(false); });
    hud.gameQuitButton.OnClick(this, [this] {
        if (options.quitEntryClicks) client.audio->Play("uiButton");
        client.popups->OpenQuitPopup();
    });
    // Reads the data and the bet when the card asks, so a refresh after a bet change shows the new
    // payouts.
    if (client.card)
        client.card->describe = [this](int symbolId) {
            return SetupCardContent(initialData, symbolId, betCounter, paytable.Options());
        };

    Session& session = *client.session;
    session.onBalanceSync.Add(this, &UIManager::UpdateBalanceDisplay);
    session.onLatency.Add(this, [this](int latency) { hud.pingText.SetText(fmt::format("{0} ms", latency)); });
    session.onLost.Add(this, [this] { hud.pingText.SetText("-- ms"); });
    session.onApplicationFocus.Add(this, [this](bool focused) { OnFocusChanged(focused ? "1" : "0"); });

    FollowFullscreen(this, [this](bool expanded) { SetExpandShrinkButtons(expanded); }, options.readsFullscreen);
    hud.winTextObject.SetActive(false);
    if (options.spriteDigitReadouts) {
        const auto digits = Assets::GetGlyphSheet("digits");
        for (const Ref<Label>& label : hud.balanceText) label->SetGlyphSheet(digits);
        for (const Ref<Label>& label : {hud.winAmountText, hud.winAmountTextPortrait})
            if (label) label->SetGlyphSheet(digits);
    }
}

void UIManager::Attach(SlotManager& manager) { slotManager = manager; }

void UIManager::InitialiseUIData(InitData init) {
    initialData = std::move(init);
    // The first bet comes from the options and may lie beyond the list that arrives; the first
    // entry is then taken.
    if (betCounter >= std::ssize(initialData.gameData.bets)) betCounter = 0;
    // Without a balance in the data the one already held stands.
    currentBalance = initialData.player.balance.value_or(currentBalance);
    UpdateBalance(currentBalance, false);
    UpdateWin(0, false);
    UpdateBetDisplay();

    paytable.UpdateGameRulesDynamicTexts(initialData);
    if (initialData.jackpotData.values) jackpots->UpdateJackpotDisplay(*initialData.jackpotData.values);
}

// Replaces the data and the factor without redrawing anything; the stake is worked out again at
// the next UpdateBetDisplay.
void UIManager::KeepInitialData(InitData init, double factor) {
    initialData = std::move(init);
    if (betCounter >= std::ssize(initialData.gameData.bets)) betCounter = 0;
    betFactor = factor;
}

void UIManager::ChangeBet(bool increase) {
    const int count = int(initialData.gameData.bets.size());
    if (count == 0) return;
    // Wraps at both ends: with 5 bets, stepping down from 0 gives (0 + 4) % 5 = 4. Adding count -
    // 1 instead of subtracting 1 keeps the value from going negative.
    betCounter = (betCounter + (increase ? 1 : count - 1)) % count;
    // The last bet has its own sound, also when it is reached by stepping down from the first.
    if (options.betClicks) client.audio->Play(betCounter == count - 1 ? "maxBet" : "uiButton");
    UpdateBetDisplay();
    if (client.card && options.betRefreshesCard) client.card->RefreshCard();
    if (slotManager) slotManager->OnBetStepped();
}

void UIManager::UpdateBetDisplay() {
    const GameData& game = initialData.gameData;
    const double lineCount = options.betTimesLines ? double(game.lines.size()) : 1;
    // 0.07 on 10 lines is a shade over 0.7 in binary: the stake is the decimal, which a balance of 0.70 pays.
    currentTotalBet = game.bets.empty() ? 0 : RoundHalfAway(game.bets.at(betCounter) * lineCount * betFactor, 6);
    const std::string text = FormatNumber(currentTotalBet, options.betFormat);
    hud.betAmountText->SetText(text);
    if (hud.betAmountTextPortrait) hud.betAmountTextPortrait->SetText(text);
}

void UIManager::UpdateBalanceDisplay(double balance) {
    // Set before the comparison and the slot manager's hook, so that both work with the new
    // balance.
    currentBalance = balance;
    UpdateBalance(balance, false);
    if (currentBalance < currentTotalBet && slotManager->WarnsOfShortBalance()) client.popups->LowBalPopup();
    slotManager->OnBalanceSynced();
}

// Writes or counts to an amount but leaves currentBalance alone. A count starts from
// currentBalance, so a caller that wants to see it run must call this before storing the new
// value.
void UIManager::UpdateBalance(double amount, bool animate) {
    showsStake = false;
    showsCount = animate && !client.doubt->IsInDoubt();
    showsWritten = !animate && !client.doubt->IsInDoubt();
    // A balance in doubt shows no figure of the client's own.
    if (client.doubt->IsInDoubt()) {
        // A count still running would write a figure over the emptied text.
        balanceTween.Kill();
        showsCurrentAfterCount = false;
        return hud.balanceText.SetText("");
    }
    const auto write = [this](double shown) { hud.balanceText.SetText(Readout(shown, options.amountFormat)); };
    const auto count = [this](double shown) { hud.balanceText.SetText(Readout(shown, options.countFormat)); };
    balanceTween.Kill();
    // The figure the readout is heading for, known at once even while the count has yet to reach
    // it; the comparisons below rely on it.
    balanceEnd = amount;
    showsCurrentAfterCount = false;
    if (animate)
        balanceTween = Tweens::Number(this, currentBalance, amount, options.countSeconds, count)
                           .OnComplete([this, write, count, amount, endsAsCounted = options.countEndsAsCounted] {
                               // The last step may be in the count's format or the amount's, which
                               // can differ in decimals.
                               endsAsCounted ? count(amount) : write(amount);
                               // A balance that arrived during the count was put off by
                               // ShowCurrentBalance and is shown now. The flag is cleared first,
                               // so it serves once.
                               if (std::exchange(showsCurrentAfterCount, false)) ShowCurrentBalance();
                           });
    else write(amount);
}

// Compared as formatted text, so that amounts the player would read as the same match: with two
// decimals, 5.001 and 5.00 do.
bool UIManager::ShowsCountTo(double amount) const {
    return showsCount && FormatNumber(balanceEnd, options.amountFormat) == FormatNumber(amount, options.amountFormat);
}

bool UIManager::ShowsWritten(double amount) const {
    return showsWritten && FormatNumber(balanceEnd, options.amountFormat) == FormatNumber(amount, options.amountFormat);
}

void UIManager::ShowCurrentBalance() {
    if (FormatNumber(balanceEnd, options.amountFormat) == FormatNumber(currentBalance, options.amountFormat)) return;
    // A running count is left to finish, and its completion brings the current balance.
    if (balanceTween.IsActive()) showsCurrentAfterCount = true;
    else UpdateBalance(currentBalance, false);
}

void UIManager::UpdateWin(double amount, bool animate) {
    const auto write = [this](double shown) {
        // Remembers each step shown, so that a count cut short goes on from where it stood: halted
        // at 3 on the way to 5, a new one to 8 runs from 3.
        currentWinDisplayAmount = shown;
        hud.winAmountText->SetText(Readout(shown, options.amountFormat));
        if (hud.winAmountTextPortrait) hud.winAmountTextPortrait->SetText(Readout(shown, options.amountFormat));
    };
    winTween.Kill();
    if (animate) winTween = Tweens::Number(this, currentWinDisplayAmount, amount, options.countSeconds, write);
    else write(amount);

    // Decided by the final amount, so the caption stands from the start of the count. The
    // good-luck text is its exact opposite.
    const bool hasWin =
        slotManager->ShowsWinCaption(amount) || (options.keepsWinCaptionInFreeSpins && slotManager->isInFreeSpins);
    hud.winTextObject.SetActive(hasWin);
    hud.goodLuckObject.SetActive(!hasWin);
}

std::string UIManager::Readout(double amount, std::string_view format) const {
    return options.spriteDigitReadouts ? ToSpriteString(amount, format) : FormatNumber(amount, format);
}

// Counts from the balance before the bet down to currentBalance, which must already have the stake
// taken off.
void UIManager::ShowStake(double before) {
    balanceTween.Kill();
    balanceEnd = currentBalance;
    showsCurrentAfterCount = showsCount = false;
    if (options.stakeCountSeconds <= 0 || client.doubt->IsInDoubt()) UpdateBalance(currentBalance, false);
    else {
        const auto write = [this](double shown) { hud.balanceText.SetText(Readout(shown, options.countFormat)); };
        balanceTween =
            Tweens::Number(this, before, currentBalance, options.stakeCountSeconds, write).SetEase(Ease::Linear);
    }
    // A balance in doubt shows no figure to leave standing.
    showsStake = !client.doubt->IsInDoubt();
    showsWritten = false;
}

void UIManager::SelectBet(int index) {
    // An index outside the list leaves the bet as it was.
    if (index < 0 || index >= std::ssize(initialData.gameData.bets)) return;
    // Unlike ChangeBet, this plays no sound and does not tell the slot manager.
    betCounter = index;
    UpdateBetDisplay();
    if (client.card && options.betRefreshesCard) client.card->RefreshCard();
}

void UIManager::SetBetFactor(double factor) {
    betFactor = factor;
    // Without bets the factor is just kept, and counts once bets are there to be shown.
    if (!initialData.gameData.bets.empty()) UpdateBetDisplay();
}

Vec2 UIManager::WinFlyTarget() const {
    return (client.layout->IsPortrait() ? hud.winAmountTextPortrait : hud.winAmountText)->GetNode().WorldPosition();
}

bool UIManager::IsAtRest() const {
    // A tween on either readout counts as unrest, even when the slot manager is idle.
    return client.session->IsInitialized() && slotManager->IsIdle() && !balanceTween && !winTween;
}

void UIManager::OpenQuitPopup() {
    // Under Toggles a game that is leaving does not open the popup again; the other settings open
    // it regardless.
    if (options.backKey != BackKey::Toggles || !client.popups->IsExit()) client.popups->OpenQuitPopup();
}

void UIManager::ClosePopup(Ref<Node> popup) {
    // Callers may pass any node; one that is not the quit popup is ignored.
    if (popup != client.popups->QuitPopup()) return;
    // TogglesAlways closes the popup even while leaving, where CloseQuitPopup could refuse.
    if (options.backKey == BackKey::TogglesAlways) client.popups->DismissQuitPopup();
    else client.popups->CloseQuitPopup();
}

Ref<Node> UIManager::BackKeyPopup() const {
    // Under Opens the caller gets an empty reference, so it finds no popup to close.
    return options.backKey == BackKey::Opens ? Ref<Node>() : client.popups->QuitPopup();
}

void UIManager::OnFocusChanged(std::string value) {
    constexpr std::string_view line = "[UIManager] Focus message {}, focused: {}";
    if (!options.hostFocusWaitsForPause) {
        ForwardFocus(value, *client.audio, &*client.session, line);
        return;
    }
    // Kept apart from the pause state, since focus is passed on only when both allow it: "1" while
    // paused is forwarded as "0".
    applicationFocused = value == "1";
    // Logs the value as received, which may differ from the one forwarded.
    Log::Info(fmt::runtime(line), value, applicationFocused);
    ForwardFocus(applicationFocused && !applicationPaused ? "1" : "0", *client.audio, &*client.session);
}

void UIManager::SetExpandShrinkButtons(bool isExpanded) {
    hud.expandButton.SetActive(!isExpanded);
    hud.shrinkButton.SetActive(isExpanded);
}

} // namespace Kit::Managed
