/*
 * Keeps the balance labels in step with the server, the stake of a starting spin and pushed
 * balances. Figures set outright go through SetPlayerBalance, which first ends a running
 * countdown, as its next step would otherwise write over the newer figure.
 */
#include "kit/slot_controller/ShownBalance.h"

#include "kit/slot_controller/GameManager.h"

namespace Kit::Controller {

void ShownBalance::ShowServerBalance() {
    // A balance in doubt shows no figure of the client's own.
    if (round.doubt->IsInDoubt()) {
        debit.Kill();
        stakeOnShow = false;
        return Write("");
    }
    SetPlayerBalance(round.session->ServerBalance());
}

void ShownBalance::Write(const std::string& text) {
    for (const Ref<Label>& label : {round.hud.playerBalance, round.hud.playerBalanceSecondary})
        if (label) label->SetText(text);
}

void ShownBalance::SetPlayerBalance(double amount) {
    debit.Kill();
    stakeOnShow = false;
    Write(round.FormatMoney(amount));
}

void ShownBalance::Debit() {
    // A spin behind the disconnection popup sends nothing, and takes nothing off the balance.
    if (round.session->IsLost()) return;
    if (round.doubt->IsInDoubt()) return ShowServerBalance();
    const SpinOptions& options = round.options;
    const double from = round.session->ServerBalance();
    const double to = from - round.bets->Total();
    // With a balance of 100 and a stake of 5 this shows 95 at once, or 100 as the start of a
    // countdown to 95. It also clears stakeOnShow, so the flag must be set afterwards.
    SetPlayerBalance(options.debitSeconds > 0 ? from : to);
    stakeOnShow = true;
    if (options.debitSeconds <= 0) return;
    // The count is the round's, and ends with it.
    debit = Tweens::Number(&round, from, to, options.debitSeconds,
                           [this](double shown) { Write(round.FormatMoney(shown)); });
    if (options.debitEndsAsNumber) debit.OnComplete([this, to] { Write(FormatNumber(to)); });
}

void ShownBalance::WarnOfLowBalance() {
    round.ToggleButtonGrp(false);
    round.ui->LowBalPopup();
}

void ShownBalance::OnSync(double balance) {
    const SpinOptions& options = round.options;
    const Hud& hud = round.hud;
    UIManager& ui = *round.ui;
    // Written before the tests below, which hold back only the popup: the readouts follow the push
    // even during a spin.
    SetPlayerBalance(balance);
    if (options.syncClearsWin && hud.playerCurrentWinning) hud.playerCurrentWinning->SetText(round.FormatMoney(0));
    if (!round.initiated || (options.sync == SyncRule::WarnWhenIdle && round.state->isSpinning) ||
        (options.sync == SyncRule::WarnOutsideFreeSpins && round.state->isFreeSpin))
        return;
    // The popup closes by itself only under WarnAndForgive, and only once the bet is covered.
    if (!round.bets->Covered()) WarnOfLowBalance();
    else if (options.sync == SyncRule::WarnAndForgive && ui.IsLowBalPopupOpen()) ui.ClosePopup(*ui.LBPopup_Object);
}

} // namespace Kit::Controller
