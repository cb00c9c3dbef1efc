/*
 * Runs the controls and the round. An init fills the two ladders, the buttons step them, and BET
 * starts one routine that takes the stake off the shown balance, waits for the server's answer,
 * counts up to its crash point, shows the outcome and drives the car off. The win and the balance
 * come from the server; nothing here works them out. `round` keeps a second bet out while the
 * routine runs, and both a finished and a failed round go through Reset.
 */
#include "GameManager.h"

namespace Platform::Games::OT_ZENTI {
namespace {

/// High crash points count for longer, up to 1000; those above get no extra time.
float ExtraSeconds(double crashPoint) {
    // For example 25 adds nothing, 40 adds 0.5 s, 250 adds ceil(2.5) = 3 s, 1000 adds 10 s, and
    // 1000.01 adds nothing again.
    if (crashPoint <= 25 || crashPoint > 1000) return 0;
    return crashPoint <= 50 ? 0.5f : float(std::ceil(crashPoint / 100));
}

float CountSeconds(double crashPoint, bool turbo) {
    // A crash point of 250 takes 1 + 3 / 2 = 2.5 s in turbo and 6 + 3 = 9 s without it.
    if (turbo) return 1 + ExtraSeconds(crashPoint) / 2;
    return (crashPoint < 1.3 ? 3 : 6) + ExtraSeconds(crashPoint);
}

} // namespace

// Both parameters are moved from here, so the body has to use the members `cabinet` and `view`.
GameManager::GameManager(Cabinet around, View built) : cabinet(std::move(around)), view(std::move(built)) {
    EnterOnEveryInit<GameData>(*cabinet.session, this, [this](const GameData& data) { SetInitialUI(data); });
    TellUnreadableMessages<Root<GameData, Payload>>(*cabinet.session, this);
    WarnOfUnknownIds(*cabinet.session, this, {"ResultData"});
    // Every result's balance is the server's latest, also that of one that no bet waits for: a round in its count
    // shows it at its end, though its count, colour and win stay those of its own answer.
    cabinet.session->onMessage.Add(this, [this](const Json& message) {
        const std::optional<double> balance = message["player"]["balance"].ToDouble();
        if (message["id"].AsString() == "ResultData" && balance) cabinet.session->SetServerBalance(*balance);
    });
    cabinet.session->onBalanceSync.Add(this, &GameManager::UpdateBalanceDisplay);

    // Redraws the choices after each change, so the stake, the target and the win chance on show
    // keep up with the ladders.
    const auto choose = [this](Button& button, std::function<void()> change) {
        cabinet.Bind(button, this, "click", [this, change] {
            change();
            ShowChoices();
        });
    };
    choose(*view.stake.plus, [this] { ChangeBet(true); });
    choose(*view.stake.minus, [this] { ChangeBet(false); });
    choose(*view.TBetMin_Button, [this] { bets.Select(0); });
    choose(*view.TBetMax_Button, [this] { bets.Select(bets.Count() - 1); });
    choose(*view.target.plus, [this] { targets.StepAround(true); });
    choose(*view.target.minus, [this] { targets.StepAround(false); });
    cabinet.Bind(*view.Bet_Button, this, "bet", [this] { StartBet(); });
    cabinet.Bind(*view.Turbo_Button, this, "click", [this] { TurboToggle(); });
}

void GameManager::SetInitialUI(const GameData& data) {
    Expect(!data.multipliers.empty(), "a list of targets");
    bets.SetValues(data.bets);
    targets.SetValues(data.multipliers);
    houseEdge = data.houseEdge;
    cabinet.doubt->End();
    view.balance_text->SetText(Money(cabinet.session->ServerBalance()));
    view.win_text->SetText("WIN:0.00");
    ShowChoices();
}

void GameManager::ShowChoices() {
    view.stake.value->SetText(Money(bets.Value()));
    view.target.value->SetText("x" + Money(targets.Value()));
    // With a house edge of 0.03 and a target of 2 the chance is 0.97 / 2 * 100 = 48.5. A target of
    // 0 shows 0 instead of dividing by it.
    const double chance = targets.Value() > 0 ? (1 - houseEdge) / targets.Value() * 100 : 0;
    view.WinChance_text->SetText(fmt::format("Win Chance: {}%", Money(chance)));
}

void GameManager::ChangeBet(bool next) {
    Log::Info("changeBetRan");
    bets.StepAround(next);
}

void GameManager::UpdateBalanceDisplay(double balance) {
    // Also in the middle of a round: the readout and the low-balance popup follow the push at once.
    view.balance_text->SetText(Money(balance));
    if (bets.Value() > balance) LowBalance();
}

void GameManager::TurboToggle() {
    IsTurboOn = !IsTurboOn;
    if (IsTurboOn) view.turboAnimation->StartAnimation();
    else view.turboAnimation->StopAnimation();
}

void GameManager::ToggleButtongroup(bool on) {
    Log::Info("toggleUI ran with {0}", on ? "True" : "False");
    view.stake.SetInteractable(on);
    view.target.SetInteractable(on);
    // Turbo_Button is left out, so it can be switched during a round. AnimateValue reads the
    // switch once, as the count starts; a later flip counts from the next round.
    for (const Ref<Button>& button : {view.TBetMin_Button, view.TBetMax_Button, view.Bet_Button})
        button->SetInteractable(on);
}

void GameManager::LowBalance() {
    ToggleButtongroup(true);
    cabinet.ui->LowBalPopup();
}

void GameManager::StartBet() {
    // A low balance gives the buttons back in the middle of a round.
    if (round) return;
    // A failure leaves AccumulateResult before its own Reset, so the handler puts the server's
    // balance back in place of the reduced one and resets the table itself.
    round = StartRoutine(GuardRound(AccumulateResult(), [this](const RoundFailure& failure) {
        cabinet.TellUnread(failure);
        view.balance_text->SetText(cabinet.BalanceText(cabinet.session->ServerBalance()));
        Reset();
    }));
}

Routine GameManager::AccumulateResult() {
    view.win_text->SetText("WIN:0.00");
    const double balance = cabinet.session->ServerBalance();
    // Leaves before the buttons are locked or anything is sent, so there is no round to undo.
    if (balance < bets.Value()) co_return LowBalance();

    ToggleButtongroup(false);
    // Only the readout goes down, for example from 100 to 95 for a stake of 5. The session's
    // balance is not touched here, so the failure handler can show it again.
    view.balance_text->SetText(cabinet.BalanceText(balance - bets.Value()));
    view.car->StartAccelerateAnimation(1);
    // The choices are read before the wait. The steppers can come back on during a round, so
    // nothing after this line may read the ladders for this bet.
    const SpinRequest request{{.betIndex = bets.Index(), .providedMultiplier = targets.Value()}};
    const auto answer = co_await cabinet.Play<RoundAnswer<Payload>>(request);
    const Payload outcome = answer.Outcome();

    co_await AnimateValue(outcome.crashPoint);
    ShowOutcome(outcome, cabinet.session->ServerBalance());
    co_await view.car->StopAccelerateAnimation();
    cabinet.audio->Play("car");
    co_await view.car->MoveCarAnim();
    Reset();
}

Routine GameManager::AnimateValue(double crashPoint) {
    Log::Info("##### animate value is  called :");
    cabinet.audio->Play("numberchange");
    const auto show = [this](double value) { view.ResponseMult_text->SetText(Money(value) + "X"); };
    // The ease rushes through the low values and slows down toward the crash point, where the
    // count ends exactly.
    co_await Tweens::Number(this, 1, crashPoint, CountSeconds(crashPoint, IsTurboOn), show).SetEase(Ease::OutExpo);
}

void GameManager::ShowOutcome(const Payload& outcome, double balance) {
    const bool won = outcome.winAmount > 0;
    // The server's win decides, not a comparison of the crash point with the target.
    view.ResponseMult_text->SetColor(won ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1});
    view.win_text->SetText("WIN:" + Money(outcome.winAmount));
    view.balance_text->SetText(Money(balance));
    if (!won) return;

    Node& label = view.win_text->GetNode();
    // Starts the pulse from the normal size. It lasts 1.75 s and the round does not wait for it.
    label.SetScale(1);
    Tweens::Sequence(label)
        .Append(Tweens::Scale(label, 1.5f, 1).SetEase(Ease::Linear))
        .Append(Tweens::Scale(label, 1.0f, 0.75f).SetEase(Ease::Linear));
    view.sparks->Play();
    cabinet.audio->Play("win");
}

// Leaves win_text alone, so the last win stays readable until the next bet clears it.
void GameManager::Reset() {
    ToggleButtongroup(true);
    view.ResponseMult_text->SetText("1.00X");
    view.ResponseMult_text->SetColor(Color::White);
    view.car->ResetCar();
}

} // namespace Platform::Games::OT_ZENTI
