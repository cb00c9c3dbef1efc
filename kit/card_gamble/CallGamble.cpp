#include "kit/card_gamble/CallGamble.h"

namespace Kit::CardGamble {
namespace {

// A draw's answer as a strict table reads it: each member must be there. The suit is "HEARTS", "DIAMONDS", "CLUBS" or
// "SPADES" in any case, the value "A", "K", "Q", "J" or a number.
struct DrawnCard {
    std::string suit;
    std::string value;
};
RECORD(DrawnCard, suit, value)

struct DrawAnswer {
    bool playerWon = false;
    double winAmount = 0;
    DrawnCard card;
};
RECORD(DrawAnswer, playerWon, winAmount, card)

CalledCard ReadCall(const Json& answer, bool strict) {
    const Json& payload = answer["payload"];
    CalledCard card{.suit = payload["card"]["suit"].AsString(),
                    .value = payload["card"]["value"].AsString(),
                    .playerWon = payload["playerWon"].AsBool(),
                    .winAmount = payload["winAmount"].AsDouble(),
                    .balance = answer["player"]["balance"].ToDouble()};
    if (!strict) return card;
    const DrawAnswer draw = Required<DrawAnswer>(answer, "payload");
    return {draw.card.suit, draw.card.value, draw.playerWon, draw.winAmount, card.balance};
}

} // namespace

CallGamble::CallGamble(Session& session, GameAudio& audio, CallHost host, CallGambleOptions options)
    : socketManager(session), audioController(audio), host(std::move(host)), options(options) {}

void CallGamble::Wire(std::vector<std::pair<Ref<Button>, std::string>> calls, Button& collect) {
    m_Collect_Button = collect;
    collect.onClick.Add(this, &CallGamble::Collect);
    for (auto& [button, call] : calls) {
        button->onClick.Add(this, [this, call] { OnClickButtons(call); });
        pickButtons.push_back(std::move(button));
    }
}

// An answer that cannot be used closes the table on the server's last balance, or on none while the balance is in
// doubt; the win is gone.
Routine CallGamble::Guarded(Routine step) {
    return GuardRound(std::move(step), [this](const RoundFailure&) {
        Close();
        host.Failed();
    });
}

void CallGamble::StartGamblegame(bool init) {
    audioController->Play("button");
    isAutoSpinOn = host.IsAutoSpin();
    host.StopAutoSpin();
    gambling = true;
    toggleAllButton(false);
    Opening(init);
    if (init && options.awaitsInit) {
        opening = StartRoutine(Guarded(AwaitInit()));
        return;
    }
    if (init) socketManager->Send("GAMBLE", Request("init", {}));
    Opened();
    toggleAllButton(true);
}

Routine CallGamble::AwaitInit() {
    co_await Watched("init", {}, "gambleInit");
    Opened();
    toggleAllButton(true);
}

void CallGamble::OnClickButtons(std::string call) {
    toggleAllButton(false);
    audioController->Play("button");
    Calling();
    drawing.Stop();
    drawing = StartRoutine(Guarded(GetGambleResult(std::move(call))));
}

Routine CallGamble::GetGambleResult(std::string call) {
    const Json answer = co_await Watched("draw", call, "gambleDraw");
    const CalledCard card =
        socketManager->Doubt().Reading(answer, [this](const Json& draw) { return ReadCall(draw, options.strictDraw); });
    stake = card.winAmount;
    Turning();
    if (options.turnSeconds > 0) co_await Wait(options.turnSeconds);
    const int suit = history.IndexOf(card.suit);
    const bool revealed = ShowGambleUI(suit, card);
    if (revealed) {
        SetHistory(suit);
        host.Settle(card.winAmount, card.balance.value_or(socketManager->ServerBalance()));
    }
    ShowOutcome(card, revealed);
    if (card.playerWon && !options.covers) co_return Won();
    co_await Wait(options.shownSeconds);
    if (options.covers) Cover();
    if (!card.playerWon) co_return Lost(card.winAmount);
    toggleAllButton(true);
    Won();
}

void CallGamble::Lost(double win) {
    if (!options.lostCollects) return Close();
    socketManager->Send("GAMBLE", Request("collect", {}));
    host.Settle(win, socketManager->ServerBalance());
    Close();
    if (isAutoSpinOn) host.AutoSpin();
}

// A collect that is not awaited closes the table at once; either way the answer's win and balance show as it comes.
void CallGamble::Collect() {
    if (options.awaitsCollect) Collecting();
    collecting.Stop();
    collecting = StartRoutine(Guarded(AwaitCollect()));
    if (!options.awaitsCollect) Close();
}

Routine CallGamble::AwaitCollect() {
    const Json answer = co_await Watched("collect", {}, "gambleCollect");
    host.Settle(answer["payload"]["winAmount"].AsDouble(stake),
                answer["player"]["balance"].AsDouble(socketManager->ServerBalance()));
    if (options.awaitsCollect) Close();
}

// The server may have booked a step whose answer came but could not be read: the balance is in doubt until it says.
BalanceDoubt::Watched CallGamble::Watched(std::string_view event, std::string_view call, std::string id) {
    return socketManager->Doubt().Watch(
        socketManager->Request<Json>("GAMBLE", Request(event, call), {.ids = {std::move(id)}}));
}

void CallGamble::Close() {
    gambling = false;
    drawing.Stop();
    Closing();
}

void CallGamble::SetHistory(int suit) { history.PushIndex(suit); }

void CallGamble::toggleAllButton(bool isOn) {
    for (const Ref<Button>& button : pickButtons) button->SetInteractable(isOn);
    if (options.collectWithCalls) m_Collect_Button->SetInteractable(isOn);
}

} // namespace Kit::CardGamble
