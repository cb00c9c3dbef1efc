#include "OracleSlot.h"

namespace Platform::Games::SL_VUQI {

OracleSlot::OracleSlot(const Cabinet& cabinet, SlotOptions options, OracleParts parts)
    : SlotBehaviour(cabinet, std::move(options)), parts(std::move(parts)) {
    winLines = std::make_unique<Lines>(*this);
    reelSteps = std::make_unique<ReelSteps>(*this);
}

void OracleSlot::Awake() {
    SlotBehaviour::Awake();
    bonus = BonusController::Build(*features, *game, *audio);
    bonus->StopGameAnimation = [this] { StopGameAnimation(); };
    for (const Ref<Button>& skip : {parts.SkipWinAnimation_Button, parts.BonusSkipWinAnimation_Button}) {
        skip->GetNode().SetActive(false);
        skip->onClick.Add(this, [this] { StopGameAnimation(); });
    }
    for (const Ref<Button>& control :
         {controls.SlotStart_Button, controls.TBetPlus_Button, controls.TBetMinus_Button, controls.AutoSpin_Button,
          controls.AutoSpinStop_Button, parts.SkipWinAnimation_Button, parts.BonusSkipWinAnimation_Button})
        control->onClick.Add(this, [this] { CanCloseMenu(); });
    ui->onOpened.Add(this, [this](const Ref<Node>&) { CanCloseMenu(); });
    // A pushed balance takes the place of one that is still counting.
    session->onBalanceSync.Add(this, [this](double balance) {
        balanceCount.Kill();
        ShowBalance(balance);
    });
}

void OracleSlot::CanCloseMenu() const {
    if (parts.menu && parts.menu->IsOpen()) parts.menu->CloseMenu();
}

SpinResult OracleSlot::ReadResult(const Json& message) {
    SpinResult read = ReadSpin(message, reels->Shape(), {}, options.absentMembers);
    read.wins = ReadWins(message, options.absentWins);
    if (!message["jackpot"].IsNull()) read.jackpot = ReadMessage<Jackpot>(message["jackpot"]);
    if (!message["freeSpin"].IsNull()) read.freeSpin = ReadMessage<FreeSpins>(message["freeSpin"]);
    const std::size_t lines = initialData.gameData.lines.size();
    for (const Win& win : read.wins)
        Expect(win.line >= 0 && std::size_t(win.line) < lines &&
                   win.positions.size() <= std::size_t(reels->Shape().reels),
               "every win on a line of the init");
    return read;
}

// A spin that starts while the win and the balance still count ends their counts, so that its stake counts down from
// the server's balance.
void OracleSlot::Lines::ClearWins() {
    slot.StopGameAnimation();
    slot.winCount.Kill(true);
    slot.balanceCount.Kill(true);
    slot.bonusCount.Kill(true);
    LinesOf::ClearWins();
}

Routine OracleSlot::Tail() {
    const double shownBalance = BonusController::ShownNumber(*controls.Balance_text);
    const double shownWin = BonusController::ShownNumber(*controls.TotalWin_text);
    Settle();
    CheckWinLines();
    if (result.winAmount > 0) {
        if (result.hasBalance) ShowBalance(shownBalance);
        ShowWin(shownWin);
        WinningsTextAnimation();
    }
    if (result.jackpot.amount > 0) {
        PlaySpecialSymbolAnimation(oracle);
        co_await ui->winPopup->PopulateWin(WinTier::Jackpot, result.winAmount);
    } else if (!IsFreeSpin()) {
        co_await awards->CheckWinPopups();
    }
    if (result.winAmount <= 0 && result.jackpot.amount <= 0 && !result.freeSpin.isFreeSpin) audio->Play("lose");
    // Rounds that follow by themselves show every won line once first.
    if ((IsFreeSpin() || IsAutoSpin()) && !WinAnimationFin) {
        co_await UntilWinCycleDone();
        StopGameAnimation();
    }
    if (result.freeSpin.isFreeSpin) co_await FreeSpinTrigger();
}

void OracleSlot::CheckWinLines() {
    const bool jackpot = result.jackpot.amount > 0;
    const bool won = jackpot || !result.wins.empty();
    if (won) audio->PlayWLAudio(jackpot ? "megaWin" : "win");
    if (jackpot)
        for (int row = 0; row < reels->Shape().rows; ++row)
            for (int reel = 0; reel < reels->Shape().reels; ++reel) MarkCell({row, reel});
    for (const Win& win : result.wins)
        for (const Cell cell : PayCalculator->CellsOf(win.line, win.positions.size())) MarkCell(cell);

    const bool triggers = result.freeSpin.isFreeSpin;
    if (!IsFreeSpin() && !triggers && won) parts.SkipWinAnimation_Button->GetNode().SetActive(true);
    if (IsFreeSpin() && !triggers) {
        if (!won) return LiftWinSoundGuard();
        parts.BonusSkipWinAnimation_Button->GetNode().SetActive(true);
    }
    if (!result.wins.empty()) RestartRoutine(BoxAnimRoutine, WinLineLoopRoutine(result.wins));
    LiftWinSoundGuard();
}

// Only the crystal ball and the oracle have frames of their own; every other winning cell shows by its box alone.
void OracleSlot::MarkCell(Cell cell) {
    marked.insert({cell.row, cell.reel});
    SymbolCell& symbol = reels->At(cell);
    if (symbol.Id() != crystal && symbol.Id() != oracle) return;
    symbol.StartAnimation(false);
}

// Each won line alone with its boxes, then all of them together without boxes, again and again. A single line stays.
Routine OracleSlot::WinLineLoopRoutine(std::vector<Win> wins) {
    WinAnimationFin = false;
    const auto lineDelay = [this] { return IsTurboOn ? TurboWinLineDelay : DefaultWinLineDelay; };
    while (true) {
        for (const Win& win : wins) {
            PayCalculator->ResetLines();
            PayCalculator->DrawLine(win.line);
            FrameLine(win.line, true);
            if (wins.size() == 1) {
                WinAnimationFin = true;
                co_await Wait(lineDelay());
                co_return;
            }
            co_await Wait(lineDelay());
            FrameLine(win.line, false);
            PayCalculator->ResetLines();
        }
        for (const Win& win : wins) PayCalculator->DrawLine(win.line);
        co_await Wait(AllLinesDelay);
        PayCalculator->ResetLines();
        WinAnimationFin = true;
    }
}

void OracleSlot::FrameLine(int line, bool shown) {
    const Color color = parts.Box_Colors.at(Wrap(line, int(parts.Box_Colors.size())));
    for (const Cell cell : PayCalculator->CellsOf(line)) {
        if (!marked.contains({cell.row, cell.reel})) continue;
        SymbolCell& symbol = reels->At(cell);
        symbol.SetBoxColor(color);
        symbol.ShowBox(shown);
    }
}

WaitUntil OracleSlot::UntilWinCycleDone() const {
    return WaitUntil([this] { return WinAnimationFin; });
}

void OracleSlot::StopGameAnimation() {
    BoxAnimRoutine.Stop();
    WinAnimationFin = true;
    reels->StopAnimations();
    marked.clear();
    parts.SkipWinAnimation_Button->GetNode().SetActive(false);
    parts.BonusSkipWinAnimation_Button->GetNode().SetActive(false);
    PayCalculator->ResetLines();
}

// The cells of that symbol play their frames once; such a cell loops no more in later wins.
void OracleSlot::PlaySpecialSymbolAnimation(int id) {
    for (const Cell cell : reels->CellsOf(id)) {
        SymbolCell& symbol = reels->At(cell);
        if (!symbol.HasFrames()) continue;
        symbol.SetLooping(false);
        symbol.StartAnimation(false);
    }
}

// From what the texts show: the win, or in free spins the bonus's total; and the balance, to the server's.
void OracleSlot::WinningsTextAnimation() {
    const double win = std::round(result.winAmount * 1000) / 1000;
    if (!IsFreeSpin()) {
        const double from = BonusController::ShownNumber(*controls.TotalWin_text);
        winCount = Tweens::Number(this, from, win, countSeconds, [this](double value) { ShowWin(value); });
    } else {
        Label& total = *bonus->BonusWinningsText;
        const double from = BonusController::ShownNumber(total);
        bonusCount = Tweens::Number(this, from, from + win, countSeconds,
                                    [&total](double value) { total.SetText(FormatNumber(value, "F3")); });
    }
    // A balance that the result did not tell stays unknown.
    if (!result.hasBalance) return;
    const double from = BonusController::ShownNumber(*controls.Balance_text);
    balanceCount =
        Tweens::Number(this, from, currentBalance, countSeconds, [this](double value) { ShowBalance(value); });
}

Routine OracleSlot::FreeSpinTrigger() {
    if (!WinAnimationFin) {
        co_await UntilWinCycleDone();
        StopGameAnimation();
    }
    co_await Wait(1);
    PlaySpecialSymbolAnimation(crystal);
    co_await Wait(1);
    const int count = std::max(result.freeSpin.count, 0);
    if (IsFreeSpin()) {
        co_await bonus->BonusInBonus(count);
        RestartRoutine(runs->FreeSpinRoutine, FreeSpinSequence(count, false));
        co_return;
    }
    // The controls stay locked from here to the end of the run, so no paid spin runs beside the opening.
    runs->BeginFreeSpinRun();
    RestartRoutine(runs->FreeSpinRoutine, FreeSpinSequence(count, true));
}

// The client counts the spins; each is an ordinary spin, which the server knows to be free.
Routine OracleSlot::FreeSpinSequence(int count, bool opens) {
    co_await RoundEnd();
    if (opens) co_await bonus->StartBonus(count);
    for (int left = count; left > 0;) {
        bonus->FSnum_Text->SetText(std::to_string(--left));
        co_await runs->SpinAndPause();
    }
    co_await WaitRealtime(1);
    // The free spins left the win as their first spin wrote it, at nothing; the bonus's total had its own screen.
    co_await bonus->BonusGameEndRoutine();
    runs->EndFreeSpinRun();
}

} // namespace Platform::Games::SL_VUQI
