// The six actions. Each checks its answer before it shows any of it.

#include "UIManager.h"

namespace Platform::Games::OT_ZYFO {

namespace {

// Callers index cards 0 and 1 directly, so a missing hand or a short one has to be caught here
// first.
bool HasPair(const std::vector<Hand>& hands, std::size_t index) {
    return index < hands.size() && hands[index].cards.size() >= 2;
}

} // namespace

// The actions of a hand read their own refusals; a refused deal fails the round in the server's words.
Answer<Root> UIManager::RequestEvent(std::string_view type) {
    // Both stakes go with every action, not with the deal alone.
    const ReqPayload stakes{controller.MainBet(), controller.MultiplierBet()};
    return session->Request<Root>(type, stakes, {.acceptsRefusal = type != "DEAL"});
}

// Hit and Stand call this before they send, so that no second action can be pressed while the
// answer is on its way. All three arrows are cleared, whichever hand had the turn.
void UIManager::EndTurn() {
    view.MiddleButtons_object->SetActive(false);
    for (const auto& hand : {view.player, view.splitHands[0], view.splitHands[1]}) hand->pointer->SetActive(false);
}

// Shows the arrow of the hand that `activeSplit` selects, so a move to the second hand must set
// `activeSplit` before this call.
void UIManager::OfferActions() {
    EndTurn();
    ActiveHand().pointer->SetActive(true);
    view.MiddleButtons_object->SetActive(true);
}

void UIManager::ShowExtraActions(bool canDouble, bool canSplit) {
    view.MidDouble_Button->GetNode().SetActive(canDouble);
    view.Split_Button->GetNode().SetActive(canSplit);
}

// Finds the drawn card in either form of answer. An answer within the round names it; a final one
// gives the whole hand, where the card is the first not yet on the table. With 2 cards face up and
// 3 in the answer, it is cards[2]. Call it before the card is dealt, since dealing changes the
// count.
PlayingCard UIManager::NextCard(const Root& answer) const {
    const Payload& payload = answer.payload;
    if (!answer.IsFinal()) {
        Expect(payload.card.has_value(), "a card");
        return *payload.card;
    }
    ExpectResults(payload, activeSplit.has_value());
    const std::size_t hand = activeSplit.value_or(0);
    Expect(payload.playerHands.size() >= (activeSplit ? 2 : 1), "the player's hands");
    Expect(payload.playerHands[hand].cards.size() > ActiveHand().Count(), "one more card");
    return payload.playerHands[hand].cards[ActiveHand().Count()];
}

Routine UIManager::Deal() {
    // When the balance check stops the deal, nothing is sent: the old cards are cleared away and
    // betting opens again.
    if (controller.LowBalCheck(0)) {
        view.InitialButtons_object->SetActive(false);
        co_await view.ClearCards();
        co_return view.ShowBetting(true);
    }
    view.ShowBetting(false);
    // The hold lasts until ReleaseBalance at the end of Settle.
    heldBalance.Hold();
    const Root answer = co_await RequestEvent("DEAL");
    const Payload& payload = answer.payload;
    const bool playerActs = payload.IsPhase("player-turn");
    Expect(playerActs || payload.IsPhase("completed"), "a known phase");
    Expect(HasPair(payload.playerHands, 0), "two cards for the player");
    // Settle reads the results even when only the phase says that the round is over, so both cases
    // are checked. This check also guarantees the dealer card that is read by index below.
    if (answer.IsFinal() || !playerActs) ExpectResults(payload, false);
    Expect(answer.IsFinal() || payload.dealerUpCard, "the dealer's card");
    const PlayingCard upCard = answer.IsFinal() ? payload.dealerHand.cards[0] : *payload.dealerUpCard;
    const Hand& hand = payload.playerHands[0];

    co_await view.player->Deal(hand.cards[0]);
    co_await view.dealer->Deal(upCard);
    co_await view.player->Deal(hand.cards[1]);
    co_await view.dealer->DealFaceDown();
    view.player->total.SetVisible(true);
    view.dealer->total.SetVisible(true);
    view.UpdateBalance(session->ServerBalance());
    if (controller.MultiplierBet() > 0) co_await view.dragon->DragonRoutine(payload.sideBetMultiplier);

    if (!playerActs) co_return co_await Settle(payload, Ending::Deal);
    ShowExtraActions(payload.canDouble, payload.canSplit);
    // A blackjack within the player's turn offers no buttons: the hand stands at once, and the
    // answer to that stand settles the round.
    if (hand.isBlackjack) {
        view.player->blackjack->SetActive(true);
        co_return co_await StandByItself();
    }
    OfferActions();
    if (payload.canInsure) CheckInsurance();
}

Routine UIManager::Hit() {
    EndTurn();
    const Root answer = co_await RequestEvent("HIT");
    // Only an explicit false is a refusal here. An answer without the key goes on as accepted.
    if (answer.success == false) co_return OfferActions();
    const Payload& payload = answer.payload;
    Expect(!activeSplit || answer.IsFinal() || !payload.IsPhase("completed"), "the results of a completed round");
    ShowExtraActions(false, false);
    co_await ActiveHand().Deal(NextCard(answer));

    if (answer.IsFinal())
        co_return co_await Settle(payload, payload.handResults[0].Is("bust") ? Ending::Bust : Ending::Stand);
    // A bust on the first split hand passes the turn to the second. Double returns only if that
    // hand still has its two cards. The value of the bust hand is over 21, so the test for 21
    // below does not stand for the new hand.
    if (activeSplit == 0 && payload.isBust) {
        activeSplit = 1;
        ShowExtraActions(ActiveHand().Count() == 2, false);
    }
    if (payload.handValue == 21) co_await StandByItself();
    else OfferActions();
}

// The click takes the place of the button press that a stand by hand would have made.
Routine UIManager::StandByItself() {
    audio->Play("click");
    co_await Stand();
}

Routine UIManager::Stand() {
    EndTurn();
    const Root answer = co_await RequestEvent("STAND");
    if (answer.success == false) co_return OfferActions();
    // With the first split hand active, an answer that is not final means only that the second
    // hand is next.
    if (activeSplit == 0 && !answer.IsFinal()) {
        activeSplit = 1;
        co_return OfferActions();
    }
    ExpectResults(answer.payload, activeSplit.has_value());
    co_await Settle(answer.payload, Ending::Stand);
}

Routine UIManager::Double() {
    const Root answer = co_await RequestEvent("DOUBLE");
    // Unlike Hit and Stand, this takes a missing key as a refusal too. Only the Double button
    // goes; the other actions stay on offer.
    if (answer.success != true) {
        view.ShowPopup("Insufficient balance for double!");
        co_return view.MidDouble_Button->GetNode().SetActive(false);
    }
    if (!answer.IsFinal() && !activeSplit) co_return;
    const Payload& payload = answer.payload;
    // Read before any amount changes, so that an answer lacking the card fails with the table as
    // it was.
    const PlayingCard card = NextCard(answer);
    const double extras = payload.sideBet + payload.insuranceBet;
    if (activeSplit) view.ShowSplitSideBet(payload.sideBet);
    if (!answer.IsFinal()) {
        // The doubled hand counts with its new bet and the other split hand with the plain main
        // bet. With a main bet of 100, a hand bet of 200, a side bet of 50 and no insurance, the
        // total is 350.
        view.ShowTotalBet(extras + payload.handBet + controller.MainBet());
        view.splitSpots[0]->ShowAmount(payload.handBet);
        co_await ActiveHand().Deal(card);
        activeSplit = 1;
        co_return OfferActions();
    }

    EndTurn();
    const std::vector<Hand>& hands = payload.playerHands;
    // The final answer lists the bet of each hand, so the total adds those up and no longer relies
    // on the main bet.
    view.ShowTotalBet(extras + hands[0].bet + (activeSplit ? hands[1].bet : 0));
    if (activeSplit) {
        view.splitSpots.at(*activeSplit)->ShowAmount(hands[*activeSplit].bet);
    } else {
        view.mainSpot->ShowAmount(hands[0].bet);
        view.sideSpot->ShowAmount(payload.sideBet);
    }
    co_await ActiveHand().Deal(card);
    co_await WaitRealtime(0.5);
    co_await Settle(payload, Ending::Double);
}

Routine UIManager::Split() {
    const Root answer = co_await RequestEvent("SPLIT");
    if (answer.success != true) {
        view.ShowPopup("Insufficient balance to split!");
        co_return view.Split_Button->GetNode().SetActive(false);
    }
    const Payload& payload = answer.payload;
    // The two kinds of answer keep the split hands under different keys.
    const std::vector<Hand>& hands = answer.IsFinal() ? payload.playerHands : payload.hands;
    Expect(HasPair(hands, 0) && HasPair(hands, 1), "two hands of two cards");
    if (answer.IsFinal()) ExpectResults(payload, true);

    // Bets are taken from `hands` whenever it holds both, even in a final answer; otherwise from
    // the hands chosen above.
    const std::vector<Hand>& staked = payload.hands.size() >= 2 ? payload.hands : hands;
    view.ShowTotalBet(payload.sideBet + staked[0].bet + staked[1].bet + payload.insuranceBet);
    view.UpdateBalance(session->ServerBalance());
    EndTurn();
    ShowExtraActions(true, false);
    // Hides the main and side stakes, whose place is taken by the split spots and the split side
    // badge.
    view.ChipParent->SetActive(false);
    view.ShowSplitSideBet(payload.sideBet);
    view.player->HideMarks();

    for (const auto& hand : view.splitHands) hand->TakeFrom(*view.player);
    // The two second cards overlap: the other hand starts 0.3 seconds after the first. Both are
    // awaited before the totals appear.
    const RoutineHandle first = StartRoutine(view.splitHands[0]->Deal(hands[0].cards[1]));
    co_await Wait(0.3);
    co_await view.splitHands[1]->Deal(hands[1].cards[1]);
    co_await first;
    for (const auto& hand : view.splitHands) hand->total.SetVisible(true);
    // Each hand gets a copy of the main stake's chips, labelled with the full main bet.
    for (const auto& spot : view.splitSpots) {
        for (const int value : view.mainSpot->Values()) spot->Put(value);
        spot->SortAndArrangeCoins();
        spot->ShowAmount(controller.MainBet());
    }

    // Split aces start on the second hand even when the server's index is 0. The automatic stand
    // below then goes on to settle instead of passing the turn to a hand that may not act.
    activeSplit = payload.currentHandIndex == 0 && !payload.isAceSplit ? 0 : 1;
    if (answer.IsFinal()) co_await Settle(payload, Ending::Stand);
    else if (payload.isAceSplit) co_await StandByItself();
    else OfferActions();
}

Routine UIManager::Insure() {
    const Root answer = co_await RequestEvent("INSURANCE");
    if (answer.success != true) co_return view.ShowPopup("Insufficient balance for insurance!");
    const double stake = answer.payload.insuranceBet;
    // An accepted answer without a stake leaves the table unchanged.
    if (stake <= 0) co_return;
    view.InsuranceTotal_Text->SetText(Money(stake));
    view.Insurance_Object->SetActive(true);
    view.UpdateBalance(session->ServerBalance());
    view.ShowTotalBet(stake + controller.MainBet() + controller.MultiplierBet());
}

} // namespace Platform::Games::OT_ZYFO
