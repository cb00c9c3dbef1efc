/*
 * Links the server session to the table's widgets for rooms and bets. The constructor subscribes
 * the handlers, and from then on clicks send requests and the session's events change the table.
 * Joining runs from OnRoomEnter, which fills the widgets, into a routine that shows the page and
 * lays out a round already under way. Leaving sends a request first and clears the table when
 * OnHome brings the answer, which may lead straight into another room. The stake is kept in the
 * selector and follows the total that the server reports.
 */
#include "kit/andar_bahar/GameManager.h"

#include "kit/andar_bahar/Announcements.h"
#include "kit/andar_bahar/ChipSelector.h"
#include "kit/andar_bahar/Dealer.h"
#include "kit/andar_bahar/Homepage.h"
#include "kit/andar_bahar/Statistics.h"
#include "kit/popups/UnreadRound.h"

namespace Kit::AndarBahar {

GameManager::GameManager(const Table& table) : Table(table) {
    HearRooms();
    HearBets();
    HearRound();
}

// Rooms

void GameManager::HearRooms() {
    SocketIOManager& session = *socketManager;
    homepage->OnClickARoom.Add(this, &GameManager::OnClickARoom);
    session.OnRoomEnter.Add(this, &GameManager::OnRoomEnter);
    session.OnHome.Add(this, &GameManager::OnHome);
    session.onBalanceSync.Add(this, [this] {
        // From a round's end to the player's own payout, a pushed balance may already hold the win.
        if (heldBalance.Push()) SetPlayerData();
    });
    session.onInitialData.Add(this, [this] {
        homepage->SetInitHomedata(socketManager->initialData);
        // So may the balance of an init again: it shows when the round has paid.
        if (heldBalance.Push()) SetPlayerData();
    });
    session.OnBroadcast<Root>(
        "game:lobby_count", this,
        [this](const Root& counts) {
            if (counts.lobby) homepage->UpdateHomeScreenPlayerCount(*counts.lobby, counts.totalCount);
            else Log::Warning("[BROADCAST] game:lobby_count : lobby object is null.");
        },
        "[BROADCAST] game:lobby_count parse error.");
    session.OnBroadcast<Root>(
        "game:leaderboard_update", this,
        [this](const Root& update) {
            if (!update.leaderboards)
                Log::Warning("[BROADCAST] game:leaderboard_update : leaderboards object is null.");
            players->UpdateGamePlayerCount(update.playerCount);
            players->SetOtherplayerData(update.leaderboards);
        },
        "[BROADCAST] game:leaderboard_update parse error.");
}

void GameManager::SetPlayerData() {
    homepage->setPlayerData(socketManager->playerdata, players->Avatar());
    players->SetPlayer(socketManager->playerdata);
}

void GameManager::OnClickARoom(const std::string& level) {
    audioManager->Play("level");
    socketManager->SendRoomSelection(level);
    // Set before the answer, so that an answer naming no level still finds the one asked for;
    // OnRoomEnter replaces it when a level is named.
    currentRoom = level;
    After(this, 0.2, [this] { audioManager->Play("whoosh"); });
}

void GameManager::OnRoomEnter(const Root& answer) {
    if (!answer.success) {
        // The player may have been switching tables, with the table page still up, so the level
        // page is brought back before the loading screen goes.
        ShowPage(false);
        return loadingScreenManager->HideLoading();
    }
    const Payload& room = answer.payload;
    if (!room.level.empty()) currentRoom = room.level;
    const GameData& initialData = socketManager->initialData;
    const LevelChips level(currentRoom, initialData.bets.Of(currentRoom));
    // From here HearRound lets round broadcasts through, although the page comes up only in the
    // routine started below.
    isSeated = true;
    selector->SetCoinData(level);
    chips->SetLevel(level);
    board->SetOptionData(initialData.wagers);
    players->UpdateGamePlayerCount(room.playerCount);
    players->SetOtherplayerData(room.leaderboards);
    statistics->InitializeStatsFromServer(room.stats);
    selector->isRepeatbetActive = false;
    // A count of 0 is not stored. While cardsDealt is unset, GameLoop takes the round end's own
    // count and lists no first-card option.
    if (room.roundState && room.roundState->cardsDealt > 0) cardsDealt = room.roundState->cardsDealt;
    onRoomEntered.Raise(room.roomId);
    StartRoutine(TransitionToGameScreenRoutine(room.roundState, room.bets));
}

// The parameters are copies because the routine goes on for frames after OnRoomEnter, which holds
// the answer only by reference, has returned.
Routine GameManager::TransitionToGameScreenRoutine(std::optional<RoundState> roundState, std::vector<Bet> bets) {
    ShowPage(true);
    co_await WaitFrames(2);
    if (roundState) ApplyMidRoundState(*roundState, bets);
    co_await NextFrame();
    loadingScreenManager->HideLoading();
}

void GameManager::ApplyMidRoundState(const RoundState& roundState, const std::vector<Bet>& bets) {
    const bool betting = roundState.phase == "betting";
    ShowMiddleCard(roundState.middleCard);
    SetBetsOpen(betting);
    if (betting) {
        board->ShowWinRatioTexts(true);
        roundInfo->ShowBetting(roundState.timeRemaining, roundState.timeRemaining < 6);
    } else {
        roundInfo->ShowLocked();
    }
    // While cards are dealt the bets are closed but their chips still lie on the table. In any
    // other phase the bets handed in are not drawn.
    if (betting || roundState.phase == "dealing") StartRoutine(SpawnMidRoundChipsNextFrame(bets));
}

Routine GameManager::SpawnMidRoundChipsNextFrame(std::vector<Bet> bets) {
    co_await WaitFrames(2);
    for (const Bet& bet : bets) {
        if (bet.username.empty()) continue;
        if (players->IsOwn(bet.username)) {
            // The round's stake grows by the chips laid.
            selector->currentTotalBet += chips->PlaceOwn(bet);
        } else {
            chips->PlaceOther(bet);
        }
    }
}

void GameManager::LeaveTable() {
    // Cleared first, so that a plain leave ends on the level page. OnClickNextroom has to set its
    // room after this call for the same reason.
    nextRoom.reset();
    selector->RetractCoins(true);
    socketManager->SendHome();
    selector->isRepeatbetActive = false;
    board->HideBonus();
}

void GameManager::OnClickNextroom(const std::string& room) {
    if (room == currentRoom) return;
    LeaveTable();
    nextRoom = room;
    // The table is left at once, though the way home is still to be answered.
    dealer->animHand->HideMiddle();
    selector->currentTotalBet = 0;
}

void GameManager::OnHome(const Root& answer) {
    // The clearing comes before the new balance is written, as it may itself show a balance that
    // was held back during a payout.
    ClearTable();
    Player& playerdata = socketManager->playerdata;
    playerdata.balance = answer.payload.balance.value_or(playerdata.balance);
    SetPlayerData();
    if (nextRoom) {
        // The exchange empties nextRoom, so one switch joins one room. The page and the loading
        // screen are left as they are, since OnRoomEnter settles both.
        currentRoom = *std::exchange(nextRoom, {});
        After(this, 0, [this] { socketManager->SendRoomSelection(currentRoom); });
    } else {
        loadingScreenManager->HideLoading();
        ShowPage(false);
    }
}

/// Nothing of this room's round may run on into another's.
void GameManager::ClearTable() {
    isSeated = false;
    // A payout or chip routine in the middle of a wait would otherwise wake later and work on the
    // next table's chips.
    StopAllRoutines();
    ClearRound();
    // ManagePayout empties this list near its end; when it was stopped halfway, the old winners
    // would still be there for the next payout.
    resultsOptions.clear();
    chips->ResetAllChips();
    banner->Stop();
    dealer->ClearCount();
    dealer->animHand->Clear();
    roundInfo->ShowRoundStart();
}

void GameManager::ShowPage(bool atTable) {
    // The event is raised on a real change only: a switch from table to table keeps the page up
    // and raises nothing.
    if (GamePage->IsActiveSelf() == atTable) return;
    HomePage->SetActive(!atTable);
    GamePage->SetActive(atTable);
    onPageShown.Raise(atTable);
}

// Bets

void GameManager::HearBets() {
    SocketIOManager& session = *socketManager;
    board->onClickOption.Add(this, [this](const Ref<OptionTile>& tile) { onClickOption(*tile); });
    // SetBetsOpen shows the blocker while bets are closed, so a click in that time gets the
    // message.
    board->BetBlocker->onClick.Add(
        this, [this] { message->PlayPopup("This Round is already closed.\nPlease wait for next round."); });
    // These four buttons only ask the server; the chips and the stake change in the handlers of
    // the answers below.
    selector->Repeatbtn->onClick.Add(&session, &SocketIOManager::SendRepeat);
    selector->Undubtn->onClick.Add(&session, &SocketIOManager::SendUndo);
    selector->Canclebtn->onClick.Add(&session, &SocketIOManager::SendCancle);
    selector->Doublebtn->onClick.Add(&session, &SocketIOManager::SendDouble);

    session.OnBroadcast<Bet>("game:bet_placed", this, [this](const Bet& bet) { ManageBrodcastBetsOtherPlayers(bet); });
    session.onBetRefused.Add(message.Get(), &MessagePopup::PlayPopup);
    session.onBetUnread.Add(this, [this] {
        message->PlayPopup(std::string(unreadRoundText));
        players->UpdatePlayerbalance("");
    });
    session.OnBetAcknowledged.Add(this, &GameManager::ManageBrodcastBetsPlayer);
    // A double adds nothing for a bet that grew by less than 1.
    session.OnDouble.Add(this, [this](const Payload& accepted) { AddBets(accepted, &Bet::delta, 1); });
    session.OnRepeat.Add(this, [this](const Payload& accepted) {
        AddBets(accepted, &Bet::amount, 0);
        selector->SetChipoption(true);
    });
    session.OnUndo.Add(this, [this](const Payload& accepted) {
        chips->UndoBetsFast(accepted.bet.betId);
        FollowStake(accepted.totalBet);
        if (accepted.totalBet == 0) selector->ShowNoStake();
    });
    session.OnCancle.Add(this, [this] {
        chips->CancleBets();
        FollowStake(0);
        selector->ShowNoStake();
    });
}

void GameManager::onClickOption(const OptionTile& tile) {
    if (selector->ShownValue() > socketManager->playerdata.balance) return message->PlayPopup("Low Balance");
    const std::vector<std::string>& keys = socketManager->initialData.betOptions;
    // The server's option list may be shorter than the board; a tile beyond its end places no bet.
    if (tile.Optionindex >= int(keys.size())) return;
    socketManager->BetPlaced({selector->ChipIndex(), tile.betType, keys[tile.Optionindex]});
    selector->RetractCoins(false);
    selector->CancelRepeatPanel();
}

void GameManager::ManageBrodcastBetsPlayer(const Payload& accepted) {
    selector->SetChipoption(true);
    selector->CancelRepeatPanel();
    // An acceptance that arrives after the table was left lays no chip, but the balance is still
    // brought up to date.
    if (isSeated)
        chips->PlaceOwn({.betId = accepted.betId, .betOption = accepted.betOption, .amount = accepted.amount}, true);
    audioManager->PlayWLAudio("double");
    FollowStake(accepted.totalBet);
}

void GameManager::ManageBrodcastBetsOtherPlayers(const Bet& bet) {
    // A negative amount takes the bet with this id back. It is handled before the seat check, as
    // removing chips needs no seat.
    if (bet.amount < 0) return chips->ClearOtherPlayerbets(bet.betId);
    // The player's own bets are laid by ManageBrodcastBetsPlayer, so laying them here too would
    // show them twice.
    if (!isSeated || players->IsOwn(bet.username)) return;
    chips->PlaceOther(bet);
    audioManager->PlayWLAudio("double");
}

void GameManager::AddBets(const Payload& accepted, double Bet::* added, double least) {
    audioManager->PlayWLAudio("double");
    // With `least` at 1, a delta of 0.5 lays nothing and one of 1 lays its chips. With `least` at
    // 0, the second test still keeps out an amount of 0.
    for (const Bet& bet : accepted.bets)
        if (isSeated && bet.*added >= least && bet.*added > 0)
            chips->AddOwn({.betId = bet.betId, .betOption = bet.betOption, .amount = bet.*added});
    // The stake is the server's total, not the sum of the pieces laid, so bets skipped above still
    // count in it.
    FollowStake(accepted.totalBet);
}

void GameManager::FollowStake(double totalBet) {
    selector->currentTotalBet = totalBet;
    SetPlayerData();
}

void GameManager::SetBetsOpen(bool open) {
    Show(*board->BetBlocker, !open);
    selector->setCoins(open);
    // Opening stops here because SetBetTimer calls this on each tick, and the repeat panel and
    // chip options must outlast a tick.
    if (open) return;
    selector->SetChipoption(false);
    selector->CancelRepeatPanel();
}

} // namespace Kit::AndarBahar
