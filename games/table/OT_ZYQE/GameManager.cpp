/*
 * Plays a round from the deal to the collection of the cards. The first init builds the BetManager
 * and connects the buttons; later ones refresh the balance. OnDeal closes the controls, holds back
 * pushed balances and runs DealCards under a guard: request, check, cards, result, chips, and then
 * betting again. The held balance, the bet lock and the disabled rail span that time, so both the
 * normal end and EndFailedRound have to undo all three.
 */
#include "GameManager.h"

namespace Platform::Games::OT_ZYQE {

namespace {

constexpr FlipTiming turnUp{.seconds = 0.45f, .faceAt = 0.22f, .ease = Ease::OutCubic};
constexpr FlipTiming turnDown{.seconds = 0.45f, .faceAt = 0.1f, .ease = Ease::OutCubic};

} // namespace

void GameManager::Awake() {
    session->OnInit<Init>(this, [this](const Init& init) {
        // A later init keeps the table's chips and limits, but its balance is the server's newest.
        ui->room->doubt->End();
        if (!betManager) InitializeUIData(init);
        else if (init.player) UpdateBalanceDisplay(init.player->balance);
    });
    session->onBalanceSync.Add(this, &GameManager::UpdateBalanceDisplay);
}

void GameManager::InitializeUIData(const Init& init) {
    // Comes before the balance is read, as `player` is optional and may be empty.
    Expect(init.player.has_value(), "the player's balance");
    ui->UpdateBalanceText(init.player->balance);
    BetManager* bets = &GetNode().Add<BetManager>(*ui, init.gameData);
    betManager = bets;

    for (const BetType type : {OnPlayer, OnBanker, OnTie})
        ui->areas[type].button->onClick.Add(bets, [bets, type] { bets->PlaceBet(type); });
    ui->DoubleBetButton->onClick.Add(bets, &BetManager::DoubleBet);
    ui->UndoBetButton->onClick.Add(bets, &BetManager::UndoLastBet);
    ui->ClearBetsButton->onClick.Add(bets, &BetManager::ClearAllBets);
    ui->RebetButton->onClick.Add(bets, &BetManager::Rebet);
    ui->DealButton->onClick.Add(this, &GameManager::OnDeal);
    ui->RebeDealButton->onClick.Add(this, [this] {
        ui->room->audio->Play("click");
        // When the balance does not cover the stakes, Rebet has already cleared the table, and a
        // deal would ask for a round with nothing staked.
        if (betManager->Rebet()) OnDeal();
    });
}

void GameManager::UpdateBalanceDisplay(double balance) {
    // The result, or a failed round, shows the newest balance that the server gave.
    if (!heldBalance.Push()) return;
    ui->UpdateBalanceText(balance);
    // A balance can be pushed before the first init, when there is no BetManager yet.
    if (betManager && balance < double(betManager->GetTotalCurrentBet())) ui->LowBalPopup();
}

void GameManager::OnDeal() {
    ui->ShowControls(UIManager::Controls::None);
    ui->chipSelector->SetInteractable(false);
    ui->UpdateWinAmountText(0);
    // Held before the request starts, so that a balance pushed during the wait does not give the
    // win away.
    heldBalance.Hold();
    StartRoutine(GuardRound(DealCards(), [this](const RoundFailure& failure) {
        ui->room->TellUnread(failure);
        EndFailedRound();
    }));
}

Routine GameManager::DealCards() {
    const RequestOptions result{.ids = {"Result"}};
    // SaveLastBets locks the stakes as it hands them over, so taps cannot change them while the
    // request is out.
    const Payload round = (co_await session->Request<Outcome>("DEAL", betManager->SaveLastBets(), result)).payload;
    for (const Hand* hand : {&round.playerHand, &round.dealerHand})
        Expect(!hand->cards.empty() && hand->values.size() >= hand->cards.size(),
               "two hands with a value for each card");

    // With pushed balances held, the payment is shown by subtraction: 500 with 75 staked reads 425
    // until the result.
    ui->UpdateBalanceText(ui->currentBalance - double(betManager->GetTotalCurrentBet()));
    co_await DealHands(round);
    co_await Wait(1);
    ui->AddToHistory(round.playerHand.value, round.dealerHand.value);
    if (round.winAmount > 0) ui->UpdateWinAmountText(round.winAmount);
    co_await Wait(1);

    heldBalance.Release();
    ui->UpdateBalanceText(session->ServerBalance());
    // The chips move while the cards lie for 3 seconds and are then collected. Both must be done
    // before the unlock below, or new stakes could join a stack that is still being paid out.
    const RoutineHandle chips = StartRoutine(betManager->PlayWinningAnimation(round));
    co_await Wait(3);
    co_await CardCollectionAnim();
    co_await chips;
    betManager->ClearBetHistoryAfterRound();
    ui->chipSelector->SetInteractable(true);
}

Routine GameManager::DealHands(Payload round) {
    const std::size_t longest = std::max(round.playerHand.cards.size(), round.dealerHand.cards.size());
    for (std::size_t index = 0; index < longest; ++index) {
        // The opening two cards of each hand follow without this pause; from the third on there is
        // a second before them. If one hand has no such card, its DealCard returns at once.
        if (index >= 2) co_await Wait(1);
        co_await DealCard(ui->playerHand, round.playerHand, index);
        co_await DealCard(ui->bankerHand, round.dealerHand, index);
    }
}

Routine GameManager::DealCard(UIManager::HandPlace place, Hand hand, std::size_t index) {
    if (index >= hand.cards.size()) co_return;
    ui->room->audio->Play("card");
    const Ref<CardScript> card = CardScript::Build(*ui->deck);
    Node& node = card->GetNode();
    node.SetParent(*place.cards);
    place.name->SetActive(false);
    node.SetScale(0.95f);

    // The cards before it make room while it flies in.
    const int count = place.cards->ChildCount();
    // The new card is already a child, so `count` includes it and the fan is laid out for the
    // hand's new size.
    for (int at = 0; at < count; ++at)
        Tweens::Move(place.cards->Child(at), FanPosition(at, count, 160, 490), 0.4f).SetEase(Ease::OutCubic);
    co_await Tweens::Rotate(node, 0, 0.4f).SetEase(Ease::OutCubic);
    co_await Wait(0.05);
    co_await card->OnFlipMethod(hand.cards[index].Face(), turnUp);
    // Shown after the flip, as the total would otherwise give the card away. DealCards has checked
    // that a value exists for each card.
    place.value.Show(std::to_string(hand.values.at(index)));
    co_await Wait(0.1);
}

Routine GameManager::CardCollectionAnim() {
    ui->playerHand.value.SetVisible(false);
    ui->bankerHand.value.SetVisible(false);
    co_await Wait(0.4);

    // Both hands join the player's group, so one set of children is gathered, turned and sent off.
    // The waits outlast the movements: 0.8 seconds for a move of 0.35, 0.6 for a turn of 0.45, and
    // 0.1 + 0.45 for the last move of 0.35, so the cards have arrived when they are destroyed.
    const Ref<Node> pile = ui->playerHand.cards;
    for (const Ref<Node>& card : ui->bankerHand.cards->Children()) card->SetParent(*pile);
    for (const Ref<Node>& card : pile->Children()) Tweens::Move(*card, {0, 0}, 0.35f).SetEase(Ease::InCubic);
    co_await Wait(0.8);
    for (const Ref<CardScript>& card : pile->GetAllInChildren<CardScript>())
        card->OnFlipMethod(PlayingCard::Back(), turnDown);
    co_await Wait(0.6);
    for (const Ref<Node>& card : pile->Children())
        Tweens::MoveWorld(*card, ui->discards->WorldPosition(), 0.35f).SetEase(Ease::InCubic);
    co_await Wait(0.1);
    Log::Info("Collect Cards Done");
    co_await Wait(0.45);
    pile->DestroyChildren();
    for (const UIManager::HandPlace* place : {&ui->playerHand, &ui->bankerHand}) place->name->SetActive(true);
}

void GameManager::EndFailedRound() {
    // The round may have failed after the stakes were taken off the display, so the server's
    // balance replaces that figure.
    heldBalance.Release();
    ui->UpdateBalanceText(session->ServerBalance());
    ui->chipSelector->SetInteractable(true);
    betManager->Reopen();
}

} // namespace Platform::Games::OT_ZYQE
