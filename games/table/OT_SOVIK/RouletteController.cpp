#include "RouletteController.h"

namespace Platform::Games::OT_SOVIK {

namespace {
/// A stake above it is warned of, and played all the same.
constexpr double stakeCeiling = 5000;
} // namespace

RouletteController::RouletteController(TableRoom& room) : session(*room.session), audio(*room.audio), ui(room) {
    session.OnInit<InitData>(this, [this](const InitData& init) {
        // A table without chips or a limit can take no bet, so such an init fails like one that does not read.
        const Bets& bets = init.gameData.bets;
        const bool placeable = std::ranges::all_of(bets.available, [](double chip) { return chip > 0; });
        Expect(!bets.available.empty() && placeable && bets.limits.max > 0, "the chip values and the table limit");
        ui.room.doubt->End();
        // A later init is only kept: the table's texts stay as the first one wrote them, and the bets are held to
        // its maximum.
        if (!session.IsInitialized()) ui.InitializeUIData(init.gameData);
        ui.betManager.maximum = bets.limits.max;
    });
    // A message of another id, or of none, is no init, also on the init's event: the table waits for its chips.
    session.onBalanceSync.Add(this, [this](double balance) {
        // Shown and checked at once, also during a spin.
        ui.UpdateBalanceDisplay(balance);
        CheckLowBalance();
    });
    for (const auto& button : {ui.SpinButton, ui.TurboButton})
        button->onClick.Add(this, [this] {
            audio.Play("spinButton");
            StartSpinning(1);
        });
    ui.panels.onAutoSpins.Add(this, [this](int count) {
        audio.Play("uiButton");
        ui.panels.AutoSpinPopup_Object->SetActive(false);
        StartSpinning(count);
    });
    ui.AutoSpinStopButton->onClick.Add(this, [this] {
        audio.Play("uiButton");
        StopAutoSpin();
    });
}

bool RouletteController::CheckLowBalance() {
    const bool isLow = session.ServerBalance() < ui.betManager.Total();
    if (isLow) ui.LowBalPopup();
    return isLow;
}

void RouletteController::StartSpinning(int count) {
    if (spinning) return;
    if (ui.betManager.Total() > stakeCeiling) ui.BetLimitPopup();
    if (CheckLowBalance()) return;
    if (ui.betManager.Total() <= 0) return ui.EmptyBetPopup();
    autoSpinCount = count;
    ui.AutoStopPopup_Object->SetActive(count > 1);
    spinning = StartRoutine(GuardRound(Spins(), [this](const RoundFailure& failure) {
        ui.room.TellUnread(failure);
        EndFailedRound();
    }));
}

void RouletteController::StopAutoSpin() {
    autoSpinCount = 0;
    ui.AutoStopPopup_Object->SetActive(false);
}

Routine RouletteController::Spins() {
    while (true) {
        ui.AutoSpintCountText->SetText(FormatNumber(autoSpinCount - 1));
        co_await Spin();
        bool isLast = --autoSpinCount < 1;
        if (!isLast && CheckLowBalance()) isLast = true;
        ui.betManager.OnRoundComplete();
        if (isLast) break;
        audio.Play("uiButton");
        ui.betManager.Rebet();
        ui.AutoStopPopup_Object->SetActive(true);
    }
    ui.ToggleButtons(true);
    if (ui.AutoStopPopup_Object->IsActiveSelf()) ui.panels.AutoSpinPopup_Object->SetActive(true);
    StopAutoSpin();
}

Routine RouletteController::Spin() {
    ui.board.StopWinNumberAnimation();
    ui.ToggleButtons(false);
    Log::Info("Spinning Started");
    Log::Info("Sending Data");
    // A link lost before the result fails the spin, so that the balance behind the disconnection popup is the
    // server's, not the one shown less a stake that it may never have taken.
    const auto answer = session.Request<ResultData>("SPIN", Data{ui.betManager.Placements()},
                                                    {.ids = {"ResultData"}, .failsWhenLost = true});
    ui.UpdateBalance(session.ServerBalance() - ui.betManager.Total());
    const Payload result = (co_await answer).payload;
    Expect(IsPocket(result.winningNumber), "a winning number that has a pocket");

    if (ui.turboSpin) {
        co_await Wait(1.5);
    } else {
        co_await Wait(0.5);
        co_await ui.spinManager.StartSpinning(result.winningNumber);
    }
    ui.UpdateBalanceDisplay(session.ServerBalance());
    ui.readouts.win->SetText(FormatNumber(result.winAmount, "F2"));
    Log::Info("UI Updated");
    audio.Play("winPopup");
    co_await ui.results.ShowWinning(result);
    Log::Info("Animation Start");
    ui.board.StartWinNummberAnimation(result.winningNumber);
    ui.results.Record(result);
}

void RouletteController::EndFailedRound() {
    StopAutoSpin();
    ui.UpdateBalanceDisplay(session.ServerBalance());
    ui.ToggleButtons(true);
}

} // namespace Platform::Games::OT_SOVIK
