// The round and the auto-bet run.

#include "GameManager.h"

namespace Platform::Games::OT_NUVEX {
namespace {

/// Row by row; a text that is no number is skipped.
std::vector<int> ConvertStringsToIntegers(const std::vector<std::vector<std::string>>& matrix) {
    // The flat order matches the order in which the cubes were built, three to a row: the first
    // text of the second row belongs to cube 3.
    std::vector<int> numbers;
    for (const auto& row : matrix)
        for (const std::string& text : row)
            if (const std::optional<int> number = ParseInt(text)) numbers.push_back(*number);
    return numbers;
}

} // namespace

// Starts a single round or an auto run. While the current round has not yet turned its cubes the
// press is dropped.
void GameManager::SendBetData() {
    if (!isAutobetInstanceDone) return;
    if (isAutoBet) {
        isAutoBetPlaying = true;
        ShowRoundsLeft(std::to_string(autoBetTotalCount));
        // The handle lets StopAutoBet end the run, and tells EndRound whether one is going on.
        run = StartRoutine(startAutoBet());
        return;
    }
    // A round clears the last one's rows before it looks at the balance; a run does not.
    view.payouts->ClearHighlights();
    if (!CoversBet()) return LowBalance();
    StartRound();
}

void GameManager::ShowRoundsLeft(const std::string& left) {
    view.autoBet_Stop->label->SetText("Stop Auto Bet " + left);
}

void GameManager::StartRound() {
    // This must come before the routine starts: startAutoBet waits on the flag right after this
    // call and would otherwise go on at once.
    isAutobetInstanceDone = false;
    StartRoutine(GuardRound(accumulateResult(), [this](const RoundFailure& failure) {
        cabinet.TellUnread(failure);
        // A failed round counts as done too, or the next Bet would be refused. EndRound then
        // replaces the reduced balance with the session's own.
        isAutobetInstanceDone = true;
        StopAutoBet();
        EndRound();
    }));
}

// Plays one round: it locks the controls, asks the server, turns the cubes and shows the win. A
// failure on the way is handled by the guard in StartRound.
Routine GameManager::accumulateResult() {
    const int round = ++roundsStarted;
    view.payouts->ClearHighlights();
    view.win_text->SetText("");
    for (const Ref<Cube>& cube : view.Maincubes) cube->ResetAnimObject();
    SetRoundButtons(false);
    cabinet.touchDisable->SetActive(true);
    // The bet is taken off on screen before the answer arrives: 100 with a bet of 2.5 reads 97.5
    // until EndRound.
    view.balance_text->SetText(cabinet.BalanceText(cabinet.session->ServerBalance() - bets.Value()));

    const MessageData request{.payload = {.betIndex = double(bets.Index()), .selectedRisk = double(riskfactor)}};
    const Root answer = co_await cabinet.Play<Root>(request);
    const Payload outcome = answer.Outcome();
    std::vector<int> cubeSides = ConvertStringsToIntegers(answer.matrix);
    // Surplus sides are dropped, so each index below has a cube. With fewer sides the remaining
    // cubes keep their colour.
    cubeSides.resize(std::min(cubeSides.size(), view.Maincubes.size()));
    for (std::size_t index = 0; index < cubeSides.size(); ++index)
        view.Maincubes[index]->StartRotation(cubeSides[index], IsTurboOn ? 1 : 2.5f);
    // Even without turbo the colours have come to the front after 0.75 of this wait; the drop goes
    // on until 1.75.
    co_await Wait(1);

    // From here a run stops waiting, and SendBetData takes a press again.
    isAutobetInstanceDone = true;
    // In turbo the next round may start during this one's win display.
    if (IsTurboOn) {
        SetRoundButtons(true);
        if (!run) cabinet.touchDisable->SetActive(false);
    }
    Log::Info("########### auto bet playing {}", isAutoBetPlaying ? "True" : "False");
    co_await CheckWin(outcome, cubeSides);
    // If round 4 finds the counter at 5 here, it leaves without writing its amount over the newer
    // round's label.
    if (round != roundsStarted) co_return;
    view.win_text->SetText(Money(outcome.winAmount));
    EndRound();
}

// Shows the win, or plays the lose sound and returns without a wait.
Routine GameManager::CheckWin(Payload outcome, std::vector<int> cubeSides) {
    if (outcome.winingColors.empty()) co_return cabinet.audio->Play("lose");
    Log::Info("Win animation enable -1");
    for (std::size_t index = 0; index < cubeSides.size(); ++index) {
        if (std::ranges::find(outcome.winingColors, cubeSides[index]) == outcome.winingColors.end()) continue;
        Log::Info("Win animation enable 0 {}", cubeSides[index]);
        view.Maincubes[index]->EnableAnimObjects();
        Log::Info("Win animation enable 1");
    }
    // The row comes from how often the colour lies on the cubes: with four cubes of 0 and three of
    // 2, both winning, the rows for 4 and 3 light up.
    for (const int color : outcome.winingColors) view.payouts->Highlight(int(std::ranges::count(cubeSides, color)));
    view.win_text->SetText(Money(outcome.winAmount));
    view.sparks->Play();
    cabinet.audio->Play("win");
    co_await Wait(0.5);
}

void GameManager::EndRound() {
    view.balance_text->SetText(cabinet.BalanceText(cabinet.session->ServerBalance()));
    // During a run touchDisable stays active from one round to the next; StopAutoBet clears it.
    if (!run) cabinet.touchDisable->SetActive(false);
    SetRoundButtons(true);
}

// Plays the chosen number of rounds. The count is read once at the start, and the balance is
// checked again before each round, as every bet lowers it.
Routine GameManager::startAutoBet() {
    if (!CoversBet()) co_return LowBalance();
    view.autoBet_Stop->GetNode().SetActive(true);
    view.sendBet_Button->GetNode().SetActive(false);
    for (int left = autoBetTotalCount; left > 0;) {
        if (!CoversBet()) co_return LowBalance();
        StartRound();
        // This waits for the cubes and not for the whole round. The pause of 2 below leaves room
        // for the win display of 0.5.
        co_await WaitUntil([this] { return isAutobetInstanceDone; });
        ShowRoundsLeft(std::to_string(--left));
        co_await Wait(2);
    }
    StopAutoBet();
}

// Ends only the loop that starts rounds, as each round runs in a routine of its own. It serves the
// Stop button, the last round, a failure and a low balance.
void GameManager::StopAutoBet() {
    isAutoBetPlaying = false;
    run.Stop();
    view.autoBet_Stop->GetNode().SetActive(false);
    view.sendBet_Button->GetNode().SetActive(true);
    // A round under way still finishes; a Bet pressed before it has is not taken.
    view.sendBet_Button->SetInteractable(true);
    cabinet.touchDisable->SetActive(false);
}

} // namespace Platform::Games::OT_NUVEX
