// The end of a round. Every amount, total and result is the server's.

#include "UIManager.h"

namespace Platform::Games::OT_ZYFO {

// Guards the fixed indexes that settling uses: the dealer's card 1, result 0 and, after a split,
// result 1. Call it before Settle, which does not check again.
void UIManager::ExpectResults(const Payload& payload, bool isSplit) const {
    Expect(payload.dealerHand.cards.size() >= 2, "the dealer's hand");
    Expect(payload.handResults.size() >= (isSplit ? 2 : 1), "a result for each hand");
}

// The payload is taken by value because the routine pauses while cards are dealt; its own copy
// lasts across those pauses, whatever becomes of the caller's answer.
Routine UIManager::Settle(Payload payload, Ending ending) {
    const bool lostAtDeal = ending == Ending::Deal && payload.totalWin <= 0;
    if (ending == Ending::Deal && !lostAtDeal)
        view.player->blackjack->SetActive(payload.handResults[0].isPlayerBlackjack);
    // A deal lost at once leaves the hole card face down; the dealer's total and badge still show the whole hand.
    if (!lostAtDeal) {
        const std::vector<PlayingCard>& cards = payload.dealerHand.cards;
        // Card 0 has been face up since the deal and card 1 is the hole card. A dealer hand of 4
        // therefore turns one card and deals two more.
        co_await view.dealer->TurnUp(cards[1]);
        for (std::size_t index = 2; index < cards.size(); ++index) co_await view.dealer->Deal(cards[index]);
        view.UpdateBalance(session->ServerBalance());
        view.UpdateWinnings(payload.totalWin);
    }

    if (activeSplit) SettleSplit(payload);
    else SettleHand(payload, ending);

    view.dealer->ShowValue(payload.dealerHand.value);
    view.dealer->blackjack->SetActive(payload.dealerHand.isBlackjack);
    if (payload.insuranceWin > 0) view.InsuranceTotal_Text->SetText(Money(payload.insuranceWin));
    view.RebetButtons_object->SetActive(true);
    ReleaseBalance();
}

// Ends the hold that Deal began. The balance is shown and checked again only if one was pushed
// meanwhile.
void UIManager::ReleaseBalance() {
    heldBalance.Release();
    if (!heldBalance.TakePushed()) return;
    view.UpdateBalance(session->ServerBalance());
    controller.LowBalCheck(0);
}

void UIManager::SettleHand(const Payload& payload, Ending ending) {
    const HandResult& result = payload.handResults[0];
    HandView& hand = *view.player;
    const auto lose = [&] {
        view.LoseChips(*view.mainSpot);
        view.LoseChips(*view.sideSpot);
    };
    const auto win = [&](double onMain) {
        hand.MarkWin();
        view.mainSpot->ShowAmount(onMain);
        view.sideSpot->ShowAmount(payload.sideBetWin);
        audio->Play("win");
    };
    const auto celebrate = [&] {
        // The main spot shows what is left of the total without the side win: 300 in all with 100
        // from the side bet shows 200 and 100.
        win(payload.totalWin - payload.sideBetWin);
        view.ShowWin(payload.totalWin);
    };

    // The value has to be set first, because MarkPush puts its word before the text already there:
    // 20 becomes "PUSH 20".
    hand.ShowValue(result.handValue);
    switch (ending) {
    case Ending::Deal: return payload.totalWin > 0 ? celebrate() : lose();
    case Ending::Bust: return lose();
    case Ending::Stand:
        if (result.Is("push")) hand.MarkPush();
        else if (result.Is("win")) celebrate();
        else if (result.IsLost()) lose();
        return;
    case Ending::Double:
        if (result.IsLost()) lose();
        if (result.Is("push")) hand.MarkPush();
        // A doubled win shows the hand's own payout on the main spot and plays the sound, but
        // raises no win banner.
        if (result.Is("win")) win(result.payout);
        return;
    }
}

// Settles each hand on its own spot. The banner and the sound wait until both are done, so two
// winning hands announce the round's total once.
void UIManager::SettleSplit(const Payload& payload) {
    bool hasWon = false;
    for (const int index : {0, 1}) {
        const HandResult& result = payload.handResults[index];
        HandView& hand = *view.splitHands[index];
        BetSpot& spot = *view.splitSpots[index];
        hand.total.Show(fmt::format("{}{}", result.Is("bust") ? "BUST " : "", result.handValue));
        if (result.Is("win")) {
            hasWon = true;
            spot.ShowAmount(result.payout);
            hand.MarkWin();
        } else if (result.IsLost()) {
            view.LoseChips(spot);
        }
        // A result that names both a push and a bust keeps its bust text.
        if (result.Is("push") && !result.Is("bust")) hand.MarkPush();
    }
    view.ShowSplitSideBet(payload.sideBetWin);
    if (!hasWon) return;
    view.ShowWin(payload.totalWin);
    audio->Play("win");
}

} // namespace Platform::Games::OT_ZYFO
