// The player's choices. Round.cpp plays them.

#include "GameManager.h"

namespace Platform::Games::OT_MIRAJ {
namespace {

// The slider's ends give blue 0.01 and 94.99, which leaves purple 94.99 and 0.01, so neither side
// is ever shown with no chance at all.
constexpr double MinPercent = 0.01;
/// Up to 94.99.
constexpr double percentRange = 94.98;
/// The two shares always add up to this, whatever the server's edge.
constexpr double bothShares = 95;

} // namespace

GameManager::GameManager(Cabinet around, View built) : cabinet(std::move(around)), view(std::move(built)) {
    EnterOnEveryInit<GameData>(*cabinet.session, this, [this](const GameData& data) { SetInitialUI(data); });
    TellUnreadableMessages<Root<GameData, Payload>>(*cabinet.session, this);
    WarnOfUnknownIds(*cabinet.session, this, {"ResultData"});
    cabinet.session->onBalanceSync.Add(this, &GameManager::UpdateBalanceDisplay);

    view.rotationSlider->onValueChanged.Add(this, &GameManager::HandleSliderChanged);
    cabinet.Bind(*view.plusslider_Button, this, "plusminus", [this] { AdjustSlider(true); });
    cabinet.Bind(*view.minusslider_Button, this, "plusminus", [this] { AdjustSlider(false); });
    view.stake.OnStep(this, [this](bool up) {
        cabinet.audio->Play("plusminus");
        bets.StepAround(up);
        Log::Info("changeBetRan");
        ShowStake();
    });
    // A bet acts first and sounds after: the round's spin, which starts at once, is cut by the bet's own effect.
    for (const Range range : {Blue, Purple})
        for (const Ref<Button>& button : {view.sides[range].bet, view.sides[range].autoBet})
            button->onClick.Add(this, [this, range] {
                SendBetData(range);
                cabinet.audio->Play("bet");
            });

    view.autoSwitch->onValueChanged.Add(this, [this](bool on) {
        cabinet.audio->Play("click");
        SetAutoMode(on);
    });
    view.AutoBetCustomize_Button->onClick.Add(this, &GameManager::SelectBetRounds);
    for (int index = 0; index < int(roundCounts.size()); ++index)
        view.setrounds_Buttons[std::size_t(index)]->onClick.Add(this, [this, index] { SelectAutoBetRounds(index); });
    view.autoBet_Stop->onClick.Add(this, &GameManager::StopAutoBet);
    // It starts in manual mode, with its controls on.
    ShowAutoButtons(false);
}

// Runs on every init, not just the first, and puts the slider back to the middle. The game data
// and the bets have to be stored before the slider's handler is called, because it works out
// multipliers and win previews from them. The slider is set silently and the handler called by
// hand, so it runs once even if the slider already stood at 0.5.
void GameManager::SetInitialUI(const GameData& data) {
    gameData = data;
    bets.SetValues(data.bets);
    cabinet.doubt->End();
    view.balance_text->SetText(Money(cabinet.session->ServerBalance()));
    view.rotationSlider->SetValueWithoutNotify(0.5f);
    HandleSliderChanged(0.5f);
}

void GameManager::UpdateBalanceDisplay(double balance) {
    // Also in the middle of a round: the readout and the low-balance popup follow the push at once.
    view.balance_text->SetText(Money(balance));
    // In a run this also stops the run. The round in play goes on to its result, and `SendBetData`
    // takes no new bet until it is over.
    if (!CoversBet()) LowBalance();
}

// Turns the share into blue's percentage: 0.5 gives 0.01 + 47.49 = 47.5, and purple shows the
// other 47.5. `Selectedx` must be set before `CalculateMultiplier` reads it, and both multipliers
// before `ShowStake` does.
void GameManager::HandleSliderChanged(float share) {
    view.dial->ShowSplit(share);
    Selectedx = MinPercent + double(share) * percentRange;
    view.sides[Blue].percentage->SetText(Money(Selectedx) + "%");
    view.sides[Purple].percentage->SetText(Money(bothShares - Selectedx) + "%");
    for (const Range range : {Blue, Purple}) {
        multipliers[range] = CalculateMultiplier(range);
        view.sides[range].multiplier->SetText(Money(multipliers[range]));
    }
    Log::Info("###### multipliers are {} and {} ######", FormatNumber(multipliers[Blue]),
              FormatNumber(multipliers[Purple]));
    Log::Info("###### current total bet is {} ######", FormatNumber(bets.Value()));
    ShowStake();
}

void GameManager::AdjustSlider(bool up) {
    // Rounded first, since a tenth has no exact float.
    const double tenths = RoundHalfAway(view.rotationSlider->Value() * 10.0, 4);
    view.rotationSlider->SetValue(float((up ? std::floor(tenths) + 1 : std::ceil(tenths) - 1) / 10));
}

double GameManager::CalculateMultiplier(Range range) const {
    const double share = range == Blue ? Selectedx : 100 - (Selectedx + gameData.houseEdge);
    const double multiplier = share > 0 ? RoundHalfEven(gameData.targetRTP / 100 * (100 / share), 2) : 0;
    Log::Info("Calculating multiplier for selectedX: {}, targetRTP: {}, houseEdge: {}, range: {} and multiplier: {}",
              FormatNumber(Selectedx), FormatNumber(gameData.targetRTP), FormatNumber(gameData.houseEdge), int(range),
              FormatNumber(multiplier));
    return multiplier;
}

// The previews are stake times multiplier, so this has to run after a change of either.
void GameManager::ShowStake() {
    view.stake.value->SetText(Money(bets.Value()));
    for (const Range range : {Blue, Purple})
        view.sides[range].win->SetText("WIN " + Money(bets.Value() * multipliers[range]));
}

// `StopAutoBet` relies on this to turn the controls back on. Switching to auto leaves them as they
// are.
void GameManager::SetAutoMode(bool on) {
    ShowAutoButtons(on);
    if (!on) ToggleUI(true);
}

void GameManager::ShowAutoButtons(bool on) {
    // Set silently, because the switch's own listener leads here, and a notice would play the
    // click and run it again.
    view.autoSwitch->SetOnWithoutNotify(on);
    for (const SideView& side : view.sides) {
        side.bet->GetNode().SetActive(!on);
        side.autoBet->GetNode().SetActive(on);
    }
}

// Opening the popup drops an earlier choice to 0, not to none. The two differ in `StartAutoBet`:
// at 0 no round is played, while without a count the run is endless.
void GameManager::SelectBetRounds() {
    MarkChosen(view.setrounds_Buttons, -1);
    if (autoBetTotalCount) {
        autoBetTotalCount = 0;
        view.AutoBetCustomize_Button->label->SetText("0");
    }
    cabinet.ui->OpenPopup(*view.SelectplayRounds_Object);
}

// The index picks the count, so 2 stands for 25 rounds. A run counts its rounds apart and leaves
// the total alone, so the choice holds for the next run as well.
void GameManager::SelectAutoBetRounds(int index) {
    MarkChosen(view.setrounds_Buttons, index);
    autoBetTotalCount = roundCounts.at(std::size_t(index));
    view.AutoBetCustomize_Button->label->SetText(std::to_string(*autoBetTotalCount));
    ShowRoundsLeft(*autoBetTotalCount);
}

void GameManager::ShowRoundsLeft(int count) {
    view.autoBet_Stop->label->SetText(fmt::format("STOP (<size=28><color=#9CA3AF>{0}</color></size>)", count));
}

// The auto switch is not among these controls: `StartAutoBet` and `StopAutoBet` lock and free it
// themselves.
void GameManager::ToggleUI(bool on) {
    view.stake.SetInteractable(on);
    view.plusslider_Button->SetInteractable(on);
    view.minusslider_Button->SetInteractable(on);
    for (const SideView& side : view.sides) {
        side.bet->SetInteractable(on);
        side.autoBet->SetInteractable(on);
    }
    Log::Info("toggleUI ran with {0}", on ? "True" : "False");
}

// The controls come back on first, since `SendBetData` has turned them off by the time it finds
// the balance short, and the player needs them to lower the stake.
void GameManager::LowBalance() {
    ToggleUI(true);
    if (run) {
        StopAutoBet();
        view.autoBet_Stop->label->SetText("Stop Auto Bet ");
    }
    cabinet.ui->LowBalPopup();
}

} // namespace Platform::Games::OT_MIRAJ
