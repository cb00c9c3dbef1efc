/*
 * These methods write the money and the counters into the HUD's texts, mostly from what the slot
 * manager holds at the time of the call. The balance can be set at once or counted up by a tween,
 * and whoever writes it first kills the running tween. A win goes through WinningsTextAnimation,
 * which either hands over to the win popup or counts the texts up side by side, and then reports
 * back once. The open and close methods for free spins and the bonus share the spin counter and
 * the feature-win panel, so they depend on the slot manager's flags to tell which feature owns
 * them.
 */
#include "UIManager.h"

#include "engine/base/Multiples.h"

// The money and the counts: balance, bet, win, jackpots, and the free-spin and bonus counters.

namespace Platform::Games::SL_DUMO {

// The kill comes first, since a count still running would overwrite the new value on its next
// step.
void UIManager::UpdateBalanceText(double value) {
    BalanceTween.Kill();
    hud.balanceText->SetText(FormatStaticValue(value));
}

void UIManager::UpdateTotalBetText(double value) {
    hud.totalBetText->SetText(FormatNumber(value));
    // The jackpots are worked out from the slot manager's total bet and not from the value given
    // here, so the manager must hold the new bet before this call.
    UpdateJackpotDisplay();
    UpdateInfoMultiplierTexts();
}

void UIManager::SetTotalWinText(const std::string& text) { hud.totalWinText->SetText(text); }

void UIManager::SetJackpotText(const Jackpot& jackpot) {
    currentJackpotData = jackpot;
    UpdateJackpotDisplay();
}

void UIManager::UpdateJackpotDisplay() {
    // Until the first jackpot data arrives the texts stay as they are.
    if (!currentJackpotData) return;
    const double totalBet = slotManager ? slotManager->TotalBet() : 0;
    const std::vector<double>& payout = currentJackpotData->payout;
    // A tier that the server no longer pays shows no amount, rather than one of an earlier bet or init.
    for (std::size_t index = 0; index < hud.JackpotText.size(); ++index)
        if (hud.JackpotText[index])
            hud.JackpotText[index]->SetText(index < payout.size() ? FormatStaticValue(totalBet * payout[index]) : "");
}

// Only the shown balance drops; the slot manager's own is not changed. With a balance of 100 and a
// bet of 2.5 the text shows 97.5 until the next update.
void UIManager::DeductBalanceUI() {
    BalanceTween.Kill();
    hud.balanceText->SetText(FormatStaticValue(slotManager->Balance() - slotManager->TotalBet()));
}

void UIManager::WinningsTextAnimation(std::function<void()> onComplete, std::optional<double> customWinAmt) {
    const double win = customWinAmt.value_or(slotManager->WinAmount());
    const double threshold = winTypePopup ? winTypePopup->EnableWinThreshold() : 3;
    const double totalBet = slotManager->TotalBet();
    const auto done = std::make_shared<std::function<void()>>(std::move(onComplete));
    const bool free = slotManager->IsFreeSpin;
    const auto& result = slotManager->ResultData;
    // Must run just once per win, because without the server's feature data it adds the win to the
    // running sum. With that data the server's total replaces the sum, and a custom win without it
    // leaves the sum as it was.
    auto featureWin = [this, win, customWinAmt, &result] {
        if (result && result->features) accumulatedFreeSpinWin = result->features->featureWin;
        else if (!customWinAmt) accumulatedFreeSpinWin += win;
        return accumulatedFreeSpinWin;
    };
    // Formatting and parsing back rounds the balance to the digits shown, so the count ends on
    // exactly what the text can display. It is read now, before the popup or the counts begin.
    const double balance = Json(FormatStaticValue(slotManager->Balance())).ToDouble().value_or(0);
    // For a big win the popup does the counting, and the texts jump to their final values when it
    // reports its end.
    if (winTypePopup && ReachesMultiple(win, threshold, totalBet)) {
        winTypePopup->StartPopup(win, totalBet, free || slotManager->IsAutoSpin,
                                 [this, done, win, free, featureWin, balance]() mutable {
                                     hud.totalWinText->SetText(FormatStaticValue(win));
                                     if (free) SetFeatureWinText(featureWin());
                                     hud.balanceText->SetText(FormatStaticValue(balance));
                                     if (*done) (*done)();
                                 });
        return;
    }
    // Holds the number of counts started below: total win and balance, plus the feature win in
    // free spins. The last one to finish calls onComplete, so a count added or removed here must
    // change this number too.
    const auto left = std::make_shared<int>(free ? 3 : 2);
    auto counted = [done, left] {
        if (--*left == 0 && *done) (*done)();
    };
    const double shownWin = ParseShown(hud.totalWinText);
    Number(this, shownWin, win, 0.8f, [this, win](double value) {
        hud.totalWinText->SetText(CountText(value, win));
    }).OnComplete([this, win, counted] {
        hud.totalWinText->SetText(FormatStaticValue(win));
        counted();
    });
    if (free) {
        const double target = featureWin();
        // The feature win starts where it stood before this win: with a target of 12 and a win of
        // 3 it counts from 9 to 12. The floor of zero covers a win larger than the target.
        Number(this, std::max(0.0, target - win), target, 0.8f, [this, target](double value) {
            hud.featureWinText->SetText(FormatSpriteText(CountText(value, target)));
        }).OnComplete([this, target, counted] {
            SetFeatureWinText(target);
            counted();
        });
    }
    BalanceTween.Kill();
    const double shownBalance = ParseShown(hud.balanceText);
    BalanceTween = Number(this, shownBalance, balance, 0.8f, [this, balance](double value) {
                       hud.balanceText->SetText(CountText(value, balance));
                   }).OnComplete([this, balance, counted] {
        hud.balanceText->SetText(FormatStaticValue(balance));
        counted();
    });
}

// The value is the number of spins left, while the counter shows those played: 7 left of 10 reads
// 3/10.
void UIManager::UpdateFreeSpinsText(int value) {
    hud.fsNumText->SetText(std::to_string(value));
    const ServerPayload* payload = slotManager->Payload();
    // The trigger sequence owns the counter on a trigger, and a link bonus inside free spins shows its own respins
    // there until the free spins' display opens again after it.
    if (!payload || payload->isFreeSpinTriggered || slotManager->IsBonus) return;
    // A payload without a total keeps the last known one.
    if (payload->totalFreeSpins > 0) totalFreeSpins = payload->totalFreeSpins;
    ShowSpinCounter(totalFreeSpins - value, totalFreeSpins);
}

void UIManager::ShowSpinCounter(int played, int total) {
    hud.spinCounterText->SetText(fmt::format("{}/{}", std::max(0, played), total));
    hud.spinCounterText->GetNode().SetActive(true);
}

void UIManager::AddFreeSpinsText(int count) {
    // Adds to the number on screen rather than to a stored count; a text that is not a number is
    // left alone.
    if (const std::optional<int> shown = Json(hud.fsNumText->GetText()).ToInt())
        hud.fsNumText->SetText(std::to_string(*shown + count));
}

void UIManager::OpenFreeSpinsUI() {
    const int remaining = slotManager->FreeSpinsCount();
    hud.fsNumText->SetText(std::to_string(remaining));
    Show(hud.spinCounterPanel, true);
    Show(hud.featureWinPanel, true);
    // A total already known is kept; the payload fills it in only when there is none.
    if (totalFreeSpins < 1 && slotManager->Payload()) totalFreeSpins = slotManager->Payload()->totalFreeSpins;
    ShowSpinCounter(totalFreeSpins - remaining, totalFreeSpins);
    SetFeatureWinText(accumulatedFreeSpinWin);
    hud.featureWinText->GetNode().SetActive(true);
}

void UIManager::CloseFreeSpinsUI() {
    audio->Play("music");
    slotManager->IsFreeSpin = false;
    hud.fsNumText->SetText("0");
    totalFreeSpins = 0;
    // Set before the buttons are refreshed, and held for the one second of the background fade.
    // The fade's end clears it and refreshes the buttons again.
    slotManager->IsFeatureTransitioning = true;
    UpdateButtonsState();
    Show(hud.spinCounterPanel, false);
    Show(hud.featureWinPanel, false);
    Show(hud.slotStartButton, true);
    Show(hud.autoSpinButton, true);
    Show(hud.turboButton, true);
    Fade(*hud.normalBgAlphaGroup, 1, 1);
    Fade(*hud.freeSpinBgAlphaGroup, 0, 1).OnComplete([this] {
        slotManager->IsFeatureTransitioning = false;
        UpdateButtonsState();
    });
}

void UIManager::OpenBonusUI(int totalSpins, double initialWin) {
    // Must be stored before SetBonusSpinCounter runs, which shows it as the second number.
    totalBonusSpins = totalSpins;
    Show(hud.featureWinPanel, true);
    Show(hud.spinCounterPanel, true);
    for (const Ref<Button>& button : {hud.slotStartButton, hud.autoSpinButton, hud.autoSpinStopButton, hud.turboButton})
        Show(button, false);
    Show(hud.autoplayCounterObject, true);
    SetFeatureWinText(initialWin);
    hud.featureWinText->GetNode().SetActive(true);
    SetBonusSpinCounter(totalSpins);
    UpdateFeatureButtonsState(false, totalSpins);
    // Comes after UpdateFeatureButtonsState so that the spin button ends up disabled whatever that
    // call decided.
    Enable(hud.featureSpinButton, false);
}

// Unlike the free-spin counter, this one shows the count as given, not total minus count: opened
// with 3 respins it reads 3/3.
void UIManager::SetBonusSpinCounter(int count) {
    ShowSpinCounter(count, totalBonusSpins);
    hud.spinCounterText->SetText(fmt::format("{}/{}", count, totalBonusSpins));
    hud.autoplayCounterText->SetText(std::to_string(count));
}

void UIManager::SetFeatureWinText(double value) {
    hud.featureWinText->SetText(FormatSpriteText(FormatStaticValue(value)));
}

void UIManager::CloseBonusUI() {
    // A bonus that interrupted free spins leaves both panels open for them; otherwise they close
    // with the bonus.
    Show(hud.featureWinPanel, slotManager->WasFreeSpinPaused);
    Show(hud.spinCounterPanel, slotManager->WasFreeSpinPaused);
    Show(hud.featureSpinButton, false);
    if (slotManager->IsBonus) Show(hud.stopSpinButton, false);
    Show(hud.slotStartButton, true);
    Show(hud.autoSpinButton, true);
    Show(hud.turboButton, true);
    UpdateButtonsState();
}

} // namespace Platform::Games::SL_DUMO
