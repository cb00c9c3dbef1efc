// The player's choices. Round.cpp plays them.

#include "GameManager.h"

namespace Platform::Games::OT_NUVEX {

// Only the handlers and manual mode are set here. Bets and multipliers arrive with the init
// message, through SetInitialUI.
GameManager::GameManager(Cabinet around, View built) : cabinet(std::move(around)), view(std::move(built)) {
    cabinet.session->OnInit<InitMessage<GameData>>(this, [this](const auto& init) { SetInitialUI(init.Data()); });
    cabinet.session->onBalanceSync.Add(this, &GameManager::UpdateBalanceDisplay);

    cabinet.Bind(*view.stake.plus, this, "plusminus", [this] { ChangeBet(true); });
    cabinet.Bind(*view.stake.minus, this, "plusminus", [this] { ChangeBet(false); });
    cabinet.Bind(*view.sendBet_Button, this, "bet", [this] { SendBetData(); });
    cabinet.Bind(*view.autoBet_Stop, this, "bet", [this] { StopAutoBet(); });
    cabinet.Bind(*view.Turbo_Button, this, "click", [this] { TurboToggle(); });
    const auto bindGroup = [this](const std::vector<Ref<Button>>& group, std::function<void(int)> choose) {
        // The number is bound by value, so each button keeps its own position in the group.
        for (int index = 0; const Ref<Button>& button : group)
            cabinet.Bind(*button, this, "toggle", std::bind_front(choose, index++));
    };
    bindGroup(view.modeButtons, [this](int mode) { GameMode(mode == 1); });
    bindGroup(view.riskButtons, [this](int risk) { ChangeRiskFactor(lastSelectedRisk = risk); });
    bindGroup(view.autoButtons, [this](int index) { ChooseCount(index); });
    GameMode(false);
}

// The bets must be in place before ShowBet and ChangeRiskFactor, as both read the current bet.
void GameManager::SetInitialUI(const GameData& data) {
    bets.SetValues(data.bets);
    multipliers = data.multipliers;
    // There is then one table for each risk button, so the lookup in ChangeRiskFactor finds one. A
    // risk the server left out gets an empty table, which hides all payout rows.
    multipliers.resize(view.riskButtons.size());
    cabinet.doubt->End();
    view.balance_text->SetText(Money(cabinet.session->ServerBalance()));
    ShowBet();
    ChangeRiskFactor(0);
}

void GameManager::UpdateBalanceDisplay(double balance) {
    // Also in the middle of a round: the readout and the low-balance popup follow the push at once.
    view.balance_text->SetText(Money(balance));
    // A push in the middle of an auto run can therefore end that run, since LowBalance stops it.
    if (!CoversBet()) LowBalance();
}

void GameManager::ChangeBet(bool up) {
    bets.StepAround(up);
    ShowBet();
    Log::Info("bet counter : {}  count : {}", bets.Index(), bets.Count());
    // The payouts are shown as amounts at the current bet, so each step has to fill the table
    // again.
    ChangeRiskFactor(lastSelectedRisk);
}

void GameManager::ShowBet() {
    view.stake.value->SetText(Money(bets.Value()));
    // The bar counts the current step as filled: with five bets the first shows 0.2 and the last
    // 1.
    view.BetFilled_image->SetFillAmount(float(bets.Index() + 1) / float(bets.Count()));
}

// Sets the risk that the next request carries, and shows its table. Each step up needs one more
// like cube: risk 0 starts at 3, risk 2 at 5.
void GameManager::ChangeRiskFactor(int risk) {
    constexpr int fewestThatWin = 3;
    riskfactor = risk;
    view.payouts->Show(fewestThatWin + risk, multipliers.at(std::size_t(risk)), bets.Value());
    MarkChosen(view.riskButtons, risk);
}

// Switching to auto disables Bet until ChooseCount enables it. The marks on the counts are cleared
// as well, so a count is picked anew after each switch.
void GameManager::GameMode(bool automatic) {
    isAutoBet = automatic;
    MarkChosen(view.modeButtons, automatic ? 1 : 0);
    view.autoBetpanel->SetActive(automatic);
    view.manualHint->SetActive(!automatic);
    view.sendBet_Button->SetInteractable(!automatic);
    MarkChosen(view.autoButtons, -1);
    for (const Ref<Button>& button : view.autoButtons) button->SetInteractable(true);
}

void GameManager::ChooseCount(int index) {
    autoBetTotalCount = autoBetCounts.at(std::size_t(index));
    Log::Info("{}", autoBetTotalCount);
    MarkChosen(view.autoButtons, index);
    // Only the chosen count is disabled. Choosing another one gives it back.
    for (int other = 0; const Ref<Button>& button : view.autoButtons) button->SetInteractable(other++ != index);
    view.sendBet_Button->SetInteractable(true);
}

// The flag is not copied when a round starts: accumulateResult reads it for the turn's length and
// again after its wait.
void GameManager::TurboToggle() {
    IsTurboOn = !IsTurboOn;
    Restyle(*view.Turbo_Button, IsTurboOn ? ButtonStyle::Solid(Rgb(0xf59e0b)) : ButtonStyle::Glass());
}

// Stop is switched along with the rest, so during a run it is disabled from the start of each
// round until that round gives the buttons back.
void GameManager::SetRoundButtons(bool on) {
    view.stake.SetInteractable(on);
    view.sendBet_Button->SetInteractable(on);
    view.autoBet_Stop->SetInteractable(on);
    for (const auto& group : {view.modeButtons, view.riskButtons})
        for (const Ref<Button>& button : group) button->SetInteractable(on);
}

// Reached from a balance push, from Bet and from the run itself. The stake is enabled first, so
// that the player can go down to a bet the balance covers.
void GameManager::LowBalance() {
    view.stake.SetInteractable(true);
    // A run ends as Stop ends it, its label left with no count.
    if (isAutoBetPlaying) {
        StopAutoBet();
        ShowRoundsLeft("");
    }
    cabinet.ui->LowBalPopup();
}

} // namespace Platform::Games::OT_NUVEX
