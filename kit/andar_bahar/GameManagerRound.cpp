// A round, broadcast by broadcast: start, betting ticks, cards, end, payout, and the count to the next.

#include "kit/andar_bahar/Announcements.h"
#include "kit/andar_bahar/ChipSelector.h"
#include "kit/andar_bahar/Dealer.h"
#include "kit/andar_bahar/FormatHelper.h"
#include "kit/andar_bahar/GameManager.h"
#include "kit/andar_bahar/Statistics.h"

#include <ranges>

namespace Kit::AndarBahar {

void GameManager::HearRound() {
    // Wraps each handler in a seat check made when the broadcast arrives, not when it is
    // subscribed. The handler is captured by copy, since the subscription outlives this function.
    const auto hear = [this](const char* event, std::function<void(const Root&)> handle) {
        socketManager->OnBroadcast<Root>(event, this, [this, handle](const Root& broadcast) {
            if (isSeated) handle(broadcast);
        });
    };
    hear("game:round_start", [this](const Root& start) { SetMainCard(start); });
    hear("game:betting_timer", [this](const Root& tick) {
        // Ticks are dropped while the loading screen is up, so a table still being joined is not
        // opened for bets by them.
        if (!loadingScreenManager->IsLoading()) SetBetTimer(tick);
    });
    hear("game:bonus", [this](const Root& bonus) { board->ManageBonus(bonus.bonus); });
    hear("game:card_dealt", [this](const Root& card) { ManageCardDelt(card); });
    hear("game:flush_result", [this](const Root& hand) { StartRoutine(ManageFlushAnimation(hand.firstThreeResult)); });
    // A round ends and pays once: a peer that tells either again before the next round changes nothing.
    hear("game:round_end", [this](const Root& end) {
        if (std::exchange(roundEnded, true)) return Log::Warning("game:round_end again within the round - ignored");
        heldBalance.Hold();
        EndGameRoutine = StartRoutine(GameLoop(end));
    });
    hear("game:cashout", [this](const Root& cashout) {
        if (std::exchange(roundPaid, true)) return Log::Warning("game:cashout again within the round - ignored");
        StartRoutine(ManagePayout(cashout));
    });
    hear("game:cashout_timer", [this](const Root& tick) { SetNewRoundTimer(tick.timeRemaining); });
}

void GameManager::ShowMiddleCard(const std::optional<Card>& card) {
    // A broadcast without a card leaves the shown card and its ratios as they are.
    if (!card) return;
    board->SetRatiosFor(*card);
    dealer->animHand->ShowMiddle(CardSet(*card));
}

void GameManager::ReleaseBalance() {
    heldBalance.Release();
    if (heldBalance.TakePushed()) SetPlayerData();
}

void GameManager::ClearRound() {
    ReleaseBalance();
    // GameLoop takes all cards away a second after the round's end; still waiting, it would take
    // those of the new round.
    EndGameRoutine.Stop();
    roundEnded = roundPaid = false;
    // Unset rather than 0, so that GameLoop and ManagePayout can tell "no count known" from a real
    // count.
    cardsDealt.reset();
    board->ClearHighlights();
    board->ShowWinRatioTexts(false);
    board->ResetAllBetUI();
    board->HideBonus();
    selector->currentTotalBet = 0;
    selector->RetractCoinsForNewRound();
    SetBetsOpen(false);
    selector->SetNetBetPanel({});
    firstThree->Hide();
    dealer->StopDealing();
    dealer->ResetCardHistory();
    dealer->animHand->HideSides();
}

void GameManager::SetMainCard(const Root& roundStart) {
    // Has to come first: it resets the stake, the highlights and the cards on which the lines
    // below build the new round.
    ClearRound();
    players->UpdateGamePlayerCount(roundStart.playerCount);
    // A round start without a middle card goes on with a blank one, so the later steps need no
    // check.
    const Card middleCard = roundStart.middleCard.value_or(Card{});
    dealer->animHand->DealMiddle(CardSet(middleCard));
    statistics->CalculateStringProbability(middleCard.rank);
    board->SetRatiosFor(middleCard);
    roundInfo->ShowRoundStart();
    audioManager->PlayGirlAudio("newround");
    banner->PlayResetAnimation([this] {
        dealer->ClearCount();
        roundInfo->ClearCaption();
        for (const bool andar : {true, false}) board->Side(andar).winAnimation->StopAnimation();
    });
}

// Each tick sets the whole betting state again instead of relying on the round start, so a player
// who sat down or lost a broadcast in between gets a matching table.
void GameManager::SetBetTimer(const Root& tick) {
    const int left = tick.timeRemaining;
    ShowMiddleCard(tick.middleCard);
    SetBetsOpen(true);
    board->HideBonus();
    board->HighlightOption(nullptr);
    dealer->ResetCardHistory();
    dealer->ClearCount();
    dealer->animHand->HideSides();

    // The tick of the last second shows nothing of its own: the count stays on 2 until the lock a second later.
    if (left >= 2) roundInfo->ShowBetting(left, left < 5);
    if (left >= 2 && left <= 25) board->ShowWinRatioTexts(true);
    // The call and the repeat panel hang on the exact tick of 25; a count that never passes 25
    // brings neither.
    if (left == 25) {
        audioManager->PlayGirlAudio("placeyourbet");
        selector->ShowRepeatPanelBriefly();
    }
    if (left == 5) audioManager->PlayGirlAudio("timeisrunning");
    // No tick of 0 is needed: the lock follows the tick of 1 by a local wait of one second.
    if (left == 1) StartRoutine(WaitForBetLocked(1));
    // True at 24, 19, 14, 9 and 4 seconds left.
    if (left % 5 == 4) dealer->animHand->NoHand();
}

Routine GameManager::WaitForBetLocked(double delay) {
    co_await Wait(delay);
    roundInfo->ShowLocked();
    audioManager->PlayGirlAudio("nomorebets");
    SetBetsOpen(false);
    // Only a round with a stake gives something to repeat; a round sat out leaves the flag as it
    // stands.
    if (selector->currentTotalBet > 0) selector->isRepeatbetActive = true;
}

void GameManager::ManageCardDelt(const Root& cardDelt) {
    // Repeats the lock, since a card may arrive before WaitForBetLocked has run or when no last
    // tick was seen.
    SetBetsOpen(false);
    selector->SetNetBetPanel(selector->currentTotalBet);
    roundInfo->ShowLocked();
    // The server's running count is taken over, not added up here, so a lost card broadcast does
    // not throw it off.
    cardsDealt = cardDelt.cardsDealt;
    board->HighlightOption(&board->BandOf(cardDelt.cardsDealt));
    dealer->Deal(cardDelt);
}

// The highlight comes after 1 second and the display goes after 5; only then does the option join
// the winners.
Routine GameManager::ManageFlushAnimation(int firstThreeResult) {
    const AnimationCall& hand = *dealer->animHand;
    firstThree->PlayFlushAnim(firstThreeResult, {hand.LeftSprite, hand.MiddleSprite, hand.RightSprite});
    co_await Wait(1);
    board->FirstThree().SetHighlighted(true);
    co_await Wait(4);
    firstThree->Hide();
    resultsOptions.emplace_back(board->FirstThree());
}

// The broadcast is taken by value because the routine reads on its own time, after the handler's
// reference may be gone.
Routine GameManager::GameLoop(Root roundEnd) {
    // Any side other than "andar" is treated as bahar.
    const bool andar = roundEnd.matchSide == "andar";
    selector->CancelRepeatPanel();
    roundInfo->ShowLocked();
    // The count followed from the cards is preferred; the round end's own count serves a player
    // who saw none.
    if (roundEnd.middleCard && !roundEnd.middleCard->rank.empty())
        statistics->UpdateStats(roundEnd.middleCard->rank, andar, cardsDealt.value_or(roundEnd.cardsDealt));
    else Log::Warning("Middle card or rank is null in round_end data - skipping UpdateStats");
    statistics->CalculateAndShowPercentage();
    audioManager->PlayWinSound(andar);

    resultsOptions.emplace_back(board->Side(andar));
    // Within the first two cards the first-card option wins as well. An andar win on card 1 lists
    // the option and then the side; a bahar win on card 2 lists the side and then the option. An
    // unknown count lists no such option.
    if (cardsDealt && *cardsDealt <= 2) {
        board->FirstCard(andar).SetHighlighted(true);
        // An andar win lists its first-card option before the side; a bahar win after it.
        resultsOptions.emplace(resultsOptions.end() - (andar ? 1 : 0), board->FirstCard(andar));
    }
    board->PlayWinAnimations(andar);

    co_await Wait(1);
    dealer->animHand->RemoveAllCard();
    dealer->ResetCardHistory();
}

Routine GameManager::ManagePayout(Root cashout) {
    // Refers to the routine's own copy of the broadcast, so it stays valid across the waits.
    const std::vector<Payout>& payouts = cashout.payouts;
    if (cardsDealt) resultsOptions.emplace_back(board->BandOf(*cardsDealt));
    // Read before the first wait, since ClearRound sets the selector's stake to 0 and the net win
    // would then come out too high.
    const double stake = selector->currentTotalBet;
    chips->MoveAllChipstohomeNew(resultsOptions);
    co_await Wait(3);

    // The filtered copy decides which payouts lay chips on the winning options; the chips are
    // later moved with the full list.
    std::vector<Payout> paid = payouts;
    std::erase_if(paid, [this](const Payout& row) { return !payoutHabits.Pays(row.win); });
    chips->SpawnPayoutOnWinningOptions(paid, resultsOptions);
    co_await Wait(1.5);

    chips->MoveWinningChipsToPlayers(payouts);
    players->SetOtherplayerData(cashout.leaderboards);
    co_await Wait(1.3);

    // The player's first row gives the balance; the win is that of the last row of the player's that is paid.
    const std::string& username = socketManager->playerdata.username;
    const auto own = std::ranges::find(payouts, username, &Payout::username);
    if (own != payouts.end()) ShowOwnBalance(*own);
    // With own rows winning 50 and 120, both paid, on a stake of 40, the balance comes from the
    // first and the net is 120 - 40 = 80. Without a paid row no net is shown.
    const auto won = std::ranges::find(paid | std::views::reverse, username, &Payout::username);
    if (won != paid.rend()) ShowOwnWin(won->win - stake);
    co_await Wait(0.7);

    chips->ResetAllChips();
    co_await Wait(1.5);

    board->ResetAllBetUI();
    resultsOptions.clear();
    // Needed here for a player without a row in the payout, for whom ShowOwnBalance did not run.
    ReleaseBalance();
}

void GameManager::ShowOwnBalance(const Payout& payout) {
    Player& playerdata = socketManager->playerdata;
    playerdata.balance = payout.balance.value_or(playerdata.balance);
    heldBalance.Drop();
    SetPlayerData();
    // The own row writes a payout's balance in the amount format ("12.5k"); a bet or a sync writes it in full.
    players->UpdatePlayerbalance(FormatAmount(playerdata.balance));
}

void GameManager::ShowOwnWin(double net) {
    // Rounded down to whole units, in single precision: a loss of 40.5 reads -41, a win of 150.7 +150, and one of
    // less than a unit none.
    const double currentWin = std::floor(float(net));
    if (currentWin == 0) return;
    players->playtheCoin((currentWin > 0 ? "+" : "") + FormatNumber(currentWin));
    // Clears the chips together with the shown amount; when the net is 0, ManagePayout clears them
    // 0.7 seconds later.
    chips->ResetAllChips();
}

void GameManager::SetNewRoundTimer(int secondsLeft) {
    if (secondsLeft >= 1) roundInfo->ShowNextRound(secondsLeft);
    else if (previousNextRoundTimerValue > 0) board->ShowWinRatioTexts(false);
    previousNextRoundTimerValue = secondsLeft;
}

} // namespace Kit::AndarBahar
