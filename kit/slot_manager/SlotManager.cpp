// The slot manager's messages and the balance it ends a round on. Round.cpp has the round, AutoSpins.cpp auto spin.

#include "kit/slot_manager/SlotManager.h"

namespace Kit::Managed {
namespace {

struct ResultData {
    Player player;
};
RECORD(ResultData, player)

struct Matrix {
    std::vector<std::vector<std::string>> matrix;
};
RECORD(Matrix, matrix)

} // namespace

SlotManager::SlotManager(const Client& parts, Reels& strips, WinLines& wins, RoundOptions pace)
    : client(parts), round(pace), reels(strips), winLines(wins) {
    client.ui->Attach(*this);
    client.controls->Attach(*this);
    client.session->OnInit<Json>(this, [this](const Json& message) { ApplyInit(message); });
    client.session->onBalanceSync.Add(this, &SlotManager::NotePushedBalance);
    client.session->onLost.Add(this, [this] { OnLinkLost(); });
    client.doubt->onBegun.Add(this, &SlotManager::TellUnreadRound);
    if (client.card) {
        // The card is placed once as it opens, over the reels: a spin scrolls the cell's strip away from under it.
        client.card->frame = reels->GetNode();
        reels->onSymbolTapped.Add(client.card.Get(), &Slot::SymbolInfoCard::ShowCard);
    }
}

void SlotManager::ApplyInit(const Json& message) {
    // An init that carries a balance is the server's word on one that was in doubt.
    if (client.session->BalanceIn(message)) client.doubt->End();
    if (std::exchange(hasTakenInit, true)) TakeLaterInit(message);
    else TakeInit(message);
}

void SlotManager::NotePushedBalance(double balance) {
    // Whatever the game counted on from since, the round ends on the newest figure, shown.
    isPushedInRound = isPushedInRound || isSpinning;
    if (!isOutcomeHeld) return;
    outcome.balance = balance;
    isBalancePushed = true;
}

void SlotManager::TakeInit(const Json& message) {
    InitData init = ReadMessage<InitData>(message);
    // The balance of an init during a round may already hold its win: it waits for the round, as a pushed one does.
    const std::optional<double> held = isSpinning ? std::exchange(init.player.balance, std::nullopt) : std::nullopt;
    client.ui->InitialiseUIData(std::move(init));
    if (held) NotePushedBalance(*held);
    OnInit(message);
    Session& session = *client.session;
    if (session.Options().entering != Entering::ByGame) return;
    session.EnterOnce();
}

Routine SlotManager::RequestOutcome(std::string type, Json payload) {
    const RequestOptions how{.ids = round.resultIds, .acceptsRefusal = true};
    const Answer<Json> answer = client.session->Request<Json>(type, payload, how);
    try {
        // The server may have booked a round whose answer came but could not be read.
        const Json message = co_await client.doubt->Watch(answer);
        client.doubt->Reading(message, [this](const Json& read) { ReadOutcome(read); });
    } catch (const RoundFailure& failure) {
        Log::Error("[SlotManager] Unusable result: {}", failure.what());
        ReadOutcome(Json::Object());
    }
}

void SlotManager::ReadOutcome(const Json& message) {
    ResultData result = ReadMessage<ResultData>(message);
    const bool hasPayload = message["payload"].IsObject();
    outcome = {.grid = ReadGrid(message),
               .wins = ReadPayload(hasPayload ? message["payload"] : Json::Object()),
               .balance = result.player.balance};
    outcome.isComplete = hasPayload && !outcome.grid.IsEmpty();
    isOutcomeHeld = true;
    isBalancePushed = false;
    standing.ontoStake = 0;
}

Json SlotManager::SpinPayload() const { return {{"betIndex", client.ui->BetCounter()}}; }

SymbolGrid SlotManager::ReadGrid(const Json& message) { return SymbolGrid(ReadMessage<Matrix>(message).matrix); }

void SlotManager::TakeServerBalance() {
    UIManager& ui = *client.ui;
    const double counted = ui.currentBalance + outcome.wins.winAmount;
    ui.currentBalance = outcome.balance.value_or(outcome.isComplete ? counted : client.session->ServerBalance());
    isOutcomeHeld = false;
    const bool wasPushedInRound = std::exchange(isPushedInRound, false);
    const bool wasPushed = std::exchange(isBalancePushed, false) || wasPushedInRound;
    if (!outcome.isComplete || wasPushed) ui.UpdateBalance(ui.currentBalance, false);
}

// The round may wait on behind the disconnection popup, but the balance there is one that the server holds. A round
// with its answer plays on to that balance by itself, unless it waits for a start that nobody can give any more.
// Nothing more is played: auto spin ends with the round that is out, if any, and is not taken up after free spins.
void SlotManager::OnLinkLost() {
    autoSpins.StopAutoSpin();
    if (!isSpinning || (isOutcomeHeld && !client.controls->WaitsForStart())) return;
    ShowLostRoundBalance();
}

void SlotManager::OnRoundWaitsForStart() {
    if (isSpinning && client.session->IsLost()) ShowLostRoundBalance();
}

void SlotManager::ShowLostRoundBalance() {
    UIManager& ui = *client.ui;
    ui.currentBalance =
        isOutcomeHeld ? outcome.balance.value_or(client.session->ServerBalance()) : client.session->ServerBalance();
    ui.UpdateBalance(ui.currentBalance, false);
}

} // namespace Kit::Managed
