// What the slot keeps and shows outside a round: the init taken, the bet set, and the bar's readouts.

#include "kit/line_slot/SlotBehaviour.h"

#include "kit/line_slot/InitialShuffle.h"

#include <algorithm>

namespace Kit::LineSlot {

SlotReadouts::SlotReadouts(const Cabinet& cabinet, SlotOptions options)
    : Cabinet(cabinet), options(std::move(options)) {}

// An init after the first without a player leaves the balance as the server last gave it.
void SlotReadouts::ApplyInit(const Json& message) {
    InitData init = ReadInit(message, options.hasPayLines, SetInit ? std::optional(currentBalance) : std::nullopt,
                             !options.initWithoutBets.empty());
    // Lines that the reels cannot show would fail the first win that names them: such an init is refused whole.
    if (options.hasPayLines) ExpectLinesOnGrid(init.gameData.lines, reels->Shape());
    bets->ReadFeatures(message);
    initialData = std::move(init);
    if (std::exchange(SetInit, true)) {
        TakeLaterLines();
        bets->TakeLaterInit();
    } else {
        SetInitialUI();
        bets->ShowFirstTexts();
    }
    bets->OfferBets();
    // An init that carries a balance is the server's word on one that was in doubt.
    if ((doubt->IsInDoubt() || balanceLeftOut) && session->BalanceIn(message)) {
        if (doubt->IsInDoubt()) doubt->End();
        UpdateBalanceDisplay(initialData.balance);
    }
    // A game whose set-up outlives its link is entered by its first init only, whatever hand-offs follow.
    if (session->Options().entering == Entering::ByGame) session->EnterOnce();
}

void SlotReadouts::TakeLaterLines() const {
    if (!PayCalculator) return;
    if (options.laterInitLines == LaterInitLines::WinCells) PayCalculator->SetWinCellLines(initialData.gameData.lines);
    else if (options.laterInitLines == LaterInitLines::WinLines) PayCalculator->SetWinLines(initialData.gameData.lines);
    else if (options.laterInitLines == LaterInitLines::All) PayCalculator->SetLines(initialData.gameData.lines);
}

bool SlotReadouts::LaterInitSetsBet() const {
    const int offered = int(initialData.gameData.bets.size());
    // A first display cut short for want of a bet showed none.
    return BetCounter >= offered || !shownStake || *shownStake != TotalBet();
}

void SlotReadouts::SetInitialUI() {
    if (options.startSymbolsDrawnFrom) shuffleInitialMatrix(*reels, *options.startSymbolsDrawnFrom);
    if (!options.initialMatrix.empty()) {
        reels->Show(options.initialMatrix);
        for (int row = 0; row < reels->Options().rows; ++row)
            for (int reel = 0; reel < reels->Options().reels; ++reel) reels->At({row, reel}).StartAnimation(false);
    }
    if (PayCalculator) PayCalculator->SetLines(initialData.gameData.lines);
    BetCounter = 0;
    if (!HasBet()) return Log::Error("{}no bet is offered", options.initWithoutBets);
    if (controls.Lines_text) controls.Lines_text->SetText(std::to_string(LineCount()));
    SetBet(0);
    ShowWin(0, options.clearedWinFormat);
    UpdateBalanceDisplay(initialData.balance);
    ShowBalance(initialData.balance, options.openingBalanceFormat);
}

void SlotReadouts::SetBet(int index, bool refreshesPays) {
    BetCounter = index;
    controls.LineBet_text->SetText(bets->ShownLineBet());
    controls.TotalBet_text->SetText(bets->ShownTotalBet());
    shownStake = TotalBet();
    if (refreshesPays) bets->RefreshPays();
}

void SlotReadouts::UpdateBalanceDisplay(double newBalance) {
    // Unless stopped, the stake's count-down writes an older balance over it.
    if (options.syncStopsDebit) BalanceTween.Kill();
    currentBalance = newBalance;
    balanceLeftOut = false;
    ShowBalance(newBalance);
    bets->CompareGivenBalance();
}

void SlotReadouts::ShowBalance(double amount, const std::string& format) {
    shownBalance = amount;
    controls.Balance_text->SetText(FormatNumber(amount, format.empty() ? bets->BalanceFormat(amount) : format));
}

void SlotReadouts::ShowBalanceInDoubt() {
    BalanceTween.Kill();
    controls.Balance_text->SetText("");
}

void SlotReadouts::ShowWin(double amount, const std::string& format) {
    controls.TotalWin_text->SetText(FormatNumber(amount, format.empty() ? options.moneyFormat : format));
}

// A bet such as 0.1 on 12 lines is a shade over 1.2 in binary, which a balance of exactly 1.2 must still cover.
bool SlotReadouts::IsBalanceShortOf(double totalBet) const {
    constexpr double slack = 1e-9;
    if (doubt->IsInDoubt() || balanceLeftOut) return false;
    return currentBalance < totalBet - slack;
}

void SlotReadouts::ClearRoundWin() {
    if (options.winClearsAtSpin) ShowWin(0, options.roundStartWinFormat.value_or(options.clearedWinFormat));
}

void SlotReadouts::WinningsAnim(bool IsStart) {
    Node& text = controls.TotalWin_text->GetNode();
    WinTween.Kill();
    text.SetScale(1);
    if (!IsStart) return;
    WinTween = Tweens::Number(text, 0, 1, options.winPulseSeconds, [this, &text](double swell) {
                   text.SetScale(1 + (options.winPulseScale - 1) * float(swell));
               }).SetLoops(Tween::endless, Loop::Yoyo);
}

void SlotReadouts::CountBalanceTo(double amount, float seconds) {
    BalanceTween.Kill();
    const auto show = [this](double value) { ShowBalance(value); };
    BalanceTween = Tweens::Number(this, shownBalance, amount, seconds, show);
}

} // namespace Kit::LineSlot
