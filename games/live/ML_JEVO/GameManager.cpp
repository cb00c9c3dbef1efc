/*
 * Routes the server's events and the player's choices to the room's controllers, and keeps the
 * state they share: room, round id, balance, last dice and bonuses. A round runs from OnRoundStart
 * through OnBonus and OnDiceResult to OnCashout and OnRoundEnd. Result effects and payouts are
 * delayed steps held in handles, so that a new round or leaving the room can cancel them. Joining
 * half way goes through OnRoomJoinedWithData and SyncPhase instead. A room switch is a leave
 * followed by a join, linked by `pendingRoomSwitch`.
 */
#include "GameManager.h"
#include "AudioManager.h"
#include "BetController.h"
#include "BetLimitManager.h"
#include "BonusIndicatorController.h"
#include "ChipWinAnimationController.h"
#include "GameUtilities.h"
#include "HistoryController.h"
#include "OpponentChipManager.h"
#include "ResultPlaneController.h"
#include "RoundController.h"
#include "SocketIOManager.h"
#include "UIManager.h"
#include "kit/popups/UnreadRound.h"

namespace Platform::Games::ML_JEVO {

// Queries

const BetWager* GameManager::GetWagerForBetOption(std::string_view betOption) const {
    // The qualified name picks the free function; without it, lookup would stop at this member.
    return ML_JEVO::GetWagerForBetOption(CurrentWagers, betOption);
}

double GameManager::GetMaxBetForBetOption(std::string_view betOption) const {
    // Zero stands for no room chosen as well as for an option without a wager, so callers cannot
    // tell the two apart.
    if (CurrentRoom.empty()) return 0;
    const BetWager* wager = GetWagerForBetOption(betOption);
    return wager ? wager->GetMaxBet(CurrentRoom) : 0;
}

std::vector<double> GameManager::GetChipValuesForRoom(std::string_view level) const {
    const std::optional<SicBoGameData>& init = room.socketManager->InitialData;
    // Before the initial data has arrived the list is empty.
    return init ? init->bets.Of(level) : std::vector<double>{};
}

void GameManager::ApplyBalanceUpdate(double balance) {
    // A negative balance is refused before anything changes; zero is accepted. Otherwise the
    // field, the socket manager and the display are updated together, so balance changes should
    // come through here to keep the three equal.
    if (balance < 0) return Log::Error("[GameManager] Negative balance received: {}", balance);
    CurrentBalance = balance;
    room.socketManager->SetServerBalance(balance);
    room.uiManager->UpdateBalance(balance);
}

std::vector<std::string> GameManager::GetAllWinningAreasFromDice(const DiceResultData& data) {
    return BetController::CalculateWinningOptionsFromDice(data);
}

// Init and rooms

void GameManager::OnInitDataReceived() {
    const SocketIOManager& session = *room.socketManager;
    // Both parts are needed, so nothing is set up until both are there.
    if (!session.InitialData || !session.PlayerData) return;
    const SicBoGameData& init = *session.InitialData;
    CurrentWagers = init.wagers;
    CurrentBalance = session.PlayerData->balance;
    // OnCashout later finds the player's own payout by comparing this name, and the bet and
    // opponent controllers get the same one.
    PlayerUsername = session.PlayerData->username;
    room.betController->SetCurrentPlayerUsername(PlayerUsername);
    room.betController->SetLeaderboardData(init.leaderboards);
    if (room.opponentChipManager) room.opponentChipManager->SetLocalPlayerUsername(PlayerUsername);
    room.uiManager->SetupInitialData(PlayerUsername, CurrentBalance, init.leaderboards, init.wagers, init.bets);
    room.uiManager->SetupWinRatios(init.wagers);
    room.uiManager->UpdateLobbyPlayerCounts(init.lobby.casual, init.lobby.novice, init.lobby.expert,
                                            init.lobby.high_roller);
    // Comes last, so the home screen opens with the balance, ratios and player counts already
    // filled in.
    room.uiManager->ShowHomeScreen();
}

void GameManager::JoinRoom(const std::string& level) {
    room.uiManager->ShowLoadingScreen("Joining Room...");
    // Set before the server answers, so limit lookups and PlaceBet already work against the new
    // room.
    CurrentRoom = level;
    const std::optional<SicBoGameData>& init = room.socketManager->InitialData;
    // Without initial data the chips are set up from an empty list and empty wagers rather than
    // skipped.
    room.betController->SetupChips(GetChipValuesForRoom(level), init ? init->wagers : Wagers{}, level);
    if (room.betLimitManager && init)
        room.betLimitManager->Initialize(init->wagers, init->bets, level, init->betOptions);
    room.socketManager->JoinLevel(level);
    // The game screen is opened at once beneath the loading notice, which OnRoomJoinedWithData
    // takes down when the room's data arrives.
    room.uiManager->ShowGameScreen();
    room.uiManager->UpdateRoundId("");
}

// Brings the table to where the round already stands. `isLevelJoin` tells a table join from other
// room payloads, which at most refresh the lobby indicators here. Boards, bets and statistics come
// first; the round's phase is applied at the end.
void GameManager::OnRoomJoinedWithData(const RoomPayload& payload, bool isLevelJoin) {
    room.uiManager->HideLoadingScreen();
    if (isLevelJoin) {
        room.betController->OnRoomJoined();
    } else if (payload.lobby) {
        room.uiManager->UpdateLobbyHotIndicators(payload.lobby->casual, payload.lobby->novice, payload.lobby->expert,
                                                 payload.lobby->high_roller);
    }
    // Missing boards count as empty ones, so those of the previous table do not stay on show.
    const Leaderboards boards = payload.leaderboards.value_or(Leaderboards{});
    room.uiManager->UpdateLeaderboards(boards);
    room.betController->SetLeaderboardData(boards);
    // Opponents are given the boards and locked to them before the existing bets are added. Bets
    // already on the table are restored just for a table join that carries boards.
    if (isLevelJoin && payload.leaderboards) {
        if (room.opponentChipManager) {
            room.opponentChipManager->SetLeaderboardData(*payload.leaderboards);
            room.opponentChipManager->LockLeaderboardsForRound();
        }
        if (!payload.bets.empty()) {
            Log::Info("[GameManager] OnRoomJoinedWithData: Found {} existing bets, restoring opponent & player bets.",
                      payload.bets.size());
            if (room.opponentChipManager) room.opponentChipManager->AddJoinTimeBets(payload.bets);
            room.betController->RestorePlayerJoinTimeBets(payload.bets, PlayerUsername);
        } else {
            Log::Info("[GameManager] OnRoomJoinedWithData: No existing bets found");
        }
    }
    // Absent and empty statistics both leave the figures as they are, but the result plane can
    // tell them apart: it gets null for absent and a pointer to an empty list for empty.
    const std::vector<std::string> stats = payload.stats.value_or(std::vector<std::string>{});
    if (!stats.empty()) room.uiManager->UpdateStats(GameUtilities::CalculateStats(stats));
    if (room.resultPlaneController)
        room.resultPlaneController->PopulateFromStats(payload.stats ? &*payload.stats : nullptr);

    // No round is running: the table goes to waiting with betting off, and SyncPhase is not
    // reached.
    if (!payload.roundState || payload.roundState->roundId.empty()) {
        CurrentRoundId.clear();
        room.uiManager->UpdateRoundId("");
        room.uiManager->HideAllTimers();
        room.betController->DisableBetting();
        if (room.roundController) room.roundController->SyncAnimationToPhase("waiting", 10000, 0);
        return;
    }
    CurrentRoundId = payload.roundState->roundId;
    room.uiManager->UpdateRoundId(CurrentRoundId);
    SyncPhase(*payload.roundState);
}

// Maps the server's phase to display, betting and animation together, so the three agree. Betting
// is enabled in the betting phase alone; the other branches all disable it.
void GameManager::SyncPhase(const RoundState& state) {
    const std::string phase = ToLower(state.phase);
    RoundController* round = room.roundController.Get();
    // A missing or spent remainder is replaced by 5000 ms for the rolling and result phases.
    const std::int64_t toGo = state.timeRemaining < 1 ? 5000 : state.timeRemaining;
    if (phase == "betting") {
        // Both times come from the server, so a wrong device clock does not alter the countdown.
        room.uiManager->ShowBettingPhase(GameUtilities::CalculateTimeRemaining(state.bettingEndTime, state.serverTime));
        room.betController->EnableBetting();
        if (round) {
            round->JoinActiveRound(state.roundId, state.bettingEndTime);
            round->SyncAnimationToPhase("betting", state.bettingEndTime - state.serverTime, state.serverTime);
        }
    } else if (phase == "rolling" || phase == "result" || phase == "dealing") {
        room.uiManager->ShowBetLocked();
        room.betController->DisableBetting();
        if (round) {
            // The animation is given "rolling" for a dealing phase, with a fixed 5000 ms whatever
            // time remains.
            if (phase == "dealing") round->SyncAnimationToPhase("rolling", 5000, state.serverTime);
            else round->SyncAnimationToPhase(phase, toGo, state.serverTime);
        }
    } else if (phase == "nextround") {
        // Uses the remaining time when there is some, so 7000 ms shows 7 seconds, and otherwise
        // falls back to the betting end time.
        const int seconds = state.timeRemaining < 1
                                ? GameUtilities::CalculateTimeRemaining(state.bettingEndTime, state.serverTime)
                                : std::max(0, GameUtilities::WholeNumber(double(state.timeRemaining) / 1000));
        room.uiManager->ShowNextRound(seconds);
        room.betController->DisableBetting();
        // The remainder goes on as received, so it may be zero or negative here, unlike `toGo`
        // above.
        if (round) round->SyncAnimationToPhase("nextround", state.timeRemaining, state.serverTime);
    } else {
        // An unknown phase locks betting and leaves the animation untouched.
        room.uiManager->ShowBetLocked();
        room.betController->DisableBetting();
    }
}

// The round

void GameManager::ForgetResultSteps() {
    // Cancels what OnDiceResult and OnCashout have scheduled on the table. The win popup is left
    // out, so that a new round does not swallow it.
    diceShow.Cancel();
    resultEffects.Cancel();
    cashoutFlow.Stop();
}

void GameManager::ForgetRoundSteps() {
    ForgetResultSteps();
    // Leaving the table drops the popup too, since it would otherwise open over another screen.
    winPopup.Cancel();
}

void GameManager::OnRoundStart(const RoundStartData& data) {
    // What an earlier result still had to show on the table belongs to that round; its profit may still pop.
    ForgetResultSteps();
    CurrentRoundId = data.roundId;
    // Were the old dice kept, a cashout arriving before new dice would pick its winning areas from
    // the previous round. The bonuses go for the same reason: BonusOn would still answer with old
    // multipliers.
    lastDiceResult.reset();
    roundBonus.clear();
    room.uiManager->UpdateRoundId(data.roundId);
    room.uiManager->ShowBettingPhase(GameUtilities::CalculateTimeRemaining(data.bettingEndTime, data.serverTime));
    if (room.roundController) room.roundController->StartRound(data);
    // The bet controller begins its round before betting is enabled on it.
    room.betController->OnRoundStart();
    room.betController->EnableBetting();
    if (room.chipWinAnimationController) room.chipWinAnimationController->ResetAll();
    if (room.bonusIndicatorController) room.bonusIndicatorController->ClearAllIndicators();
    if (room.opponentChipManager) {
        room.opponentChipManager->LockLeaderboardsForRound();
        // Null says that no winners are known yet; ShowResultEffects passes the real list.
        room.opponentChipManager->SetWinningBetAreas(nullptr);
    }
    GameUtilities::ClearCaches();
}

void GameManager::OnBettingTimer(const TimerData& data) {
    // Ticks outside 0 to 60000 ms are dropped and the timer keeps its last value.
    if (data.timeRemaining < 0 || data.timeRemaining > 60000) return;
    room.uiManager->UpdateTimer(GameUtilities::CalculateTimeRemaining(data.bettingEndTime, data.serverTime));
}

void GameManager::OnBonus(const BonusData& data) {
    // Stored even when there is nothing to announce, because BonusOn reads it. The arrival of
    // bonuses also closes betting for the round.
    roundBonus = data.bonus;
    room.betController->DisableBetting();
    room.uiManager->ShowBetLocked();
    if (room.roundController) room.roundController->OnBettingLockedByServer();
    if (room.bonusIndicatorController && data.HasBonusDictionary())
        room.bonusIndicatorController->ShowBonusAnnouncements(data.bonus);
}

// Gives the highest multiplier listed for an option, and 1 where there is none, so the result can
// be multiplied in without a test. {3, 10, 5} gives 10, while {0} gives 1. The empty list is
// caught first because std::ranges::max needs at least one element.
double GameManager::BonusOn(const std::string& betOption) const {
    const auto found = roundBonus.find(betOption);
    if (found == roundBonus.end() || found->second.empty()) return 1;
    const double highest = std::ranges::max(found->second);
    return highest > 0 ? highest : 1;
}

void GameManager::OnDiceResult(const DiceResultData& data) {
    // Faces and sum are checked before any state changes, so a refused result leaves the table as
    // it was. Dice 2, 3 and 6 pass with a sum of 11 and are refused with 12.
    for (const int face : {data.dice1, data.dice2, data.dice3}) {
        if (face < 1 || face > 6)
            return Log::Error("[GameManager] Invalid dice values: {},{},{}", data.dice1, data.dice2, data.dice3);
    }
    const int total = data.dice1 + data.dice2 + data.dice3;
    if (total != data.sum) return Log::Error("[GameManager] Dice sum mismatch. Expected {}, got {}", total, data.sum);

    // Kept for OnCashout, which works out the winning areas from it.
    lastDiceResult = data;
    room.betController->CacheWinningAreasData(data);
    if (room.resultPlaneController) room.resultPlaneController->AddNewResult(data);
    room.betController->DisableBetting();
    room.uiManager->ShowBetLocked();
    room.betController->LockBadges();
    // The dice are stored now and set up later, when the `diceShow` step fires.
    if (room.roundController) room.roundController->StoreDiceResult(data);
    // Both belong to this round: a round start, leaving or switching cancels them.
    diceShow = After(
        this, diceShowDelay,
        [this] {
            if (room.roundController) room.roundController->EnableAndSetupDice();
        },
        TimeBase::Real);
    // Holds its own copy of the result, as the reference passed in may be gone when the delay
    // ends. Both steps are timed in real time, like the dice box, so they stay in step with it
    // when the game's time scale changes.
    resultEffects = After(this, diceResultHighlightDelay, [this, data] { ShowResultEffects(data); }, TimeBase::Real);
}

void GameManager::ShowResultEffects(const DiceResultData& data) {
    if (room.roundController) room.roundController->OnResultShouldShow();
    room.betController->HighlightWinningAreas(data.matchSide, data.sum);
    room.betController->HighlightTripleDiceResult(data.dice1, data.dice2, data.dice3);
    // Comes from the dice alone, whether or not anyone bet there. It is a local, so the pointers
    // passed below are valid just during those calls.
    const std::vector<std::string> winning = GetAllWinningAreasFromDice(data);
    // The opponents' winning areas must be set before PlayOpponentWinAnimations runs at the end.
    if (room.opponentChipManager) room.opponentChipManager->SetWinningBetAreas(&winning);
    if (room.bonusIndicatorController) room.bonusIndicatorController->HandleDiceResult(&winning);
    if (room.chipWinAnimationController) {
        // These are the areas for the player's own chips. An empty list skips that flight, while
        // the opponents' animations play all the same.
        const std::vector<WinAreaData> areas = room.betController->GetWinningAreasData(data);
        if (!areas.empty()) {
            room.chipWinAnimationController->PlayDiceResultAnimation(areas, data);
        } else {
            Log::Info("[GameManagerAnim] ShowResultEffects: Local player has no winning bets. Skipping "
                      "dealer->bet-area chip flight for player.");
        }
    } else {
        Log::Warning("[GameManagerAnim] ShowResultEffects: chipWinAnimationController is NULL on GameManager!");
    }
    if (room.opponentChipManager) room.opponentChipManager->PlayOpponentWinAnimations();
    else Log::Warning("[GameManagerAnim] ShowResultEffects: opponentChipManager is NULL on GameManager!");
}

void GameManager::OnBetPlaced(const BetPlacedData& data) { room.betController->OnBetPlacedBroadcast(data); }

// Applies the money at once and leaves the show for later: the balance changes here, the popup
// comes after `winAnimationDelay`, and the chips are swept by CashoutFlow.
void GameManager::OnCashout(const CashoutData& data) {
    Log::Info("[GameManagerAnim] OnCashout: Received cashout event from server.");
    if (data.leaderboards) {
        room.uiManager->UpdateLeaderboards(*data.leaderboards);
        room.betController->SetLeaderboardData(*data.leaderboards);
    }
    if (data.stats) room.uiManager->UpdateStats(GameUtilities::CalculateStats(*data.stats));
    // Handed over before CashoutFlow starts, whose last step plays the opponents' sweep.
    if (room.opponentChipManager && !data.payouts.empty()) room.opponentChipManager->SetCashoutData(data.payouts);
    for (const Payout& payout : data.payouts) {
        if (payout.username != PlayerUsername) continue;
        if (payout.balance) ApplyBalanceUpdate(*payout.balance);
        // Read before ClearAllBets below, while the round's bets are still in place. A player with
        // no stake gets no popup.
        const double stake = room.betController->GetCurrentTotalBet();
        if (stake > 0) {
            const double win = payout.win;
            winPopup.Cancel();
            // Profit is the win less the stake: a win of 250 on 100 gives 150, and a win of 0
            // gives -100. The win is copied because the payout belongs to the event.
            winPopup = After(this, winAnimationDelay,
                             [this, win, stake] { room.uiManager->ShowWinAnimation(win, stake, win - stake); });
        }
    }
    // The dice decide when they are known; otherwise, as after joining late, the bet controller's
    // own list is used.
    const std::vector<std::string> kept =
        lastDiceResult ? GetAllWinningAreasFromDice(*lastDiceResult) : room.betController->GetWinningBetOptions();
    RestartRoutine(cashoutFlow, CashoutFlow());
    room.betController->ClearAllBets(false, &kept);
}

// Waits for the leaderboard animation, then for the time a dealer chip needs to fly and settle, so
// the sweep does not overtake the winning chips. Without the animation controller that is 0.65 +
// 0.5 = 1.15 s. A round start or leaving the room stops the flow, and the sweep is then not
// played.
Routine GameManager::CashoutFlow() {
    co_await room.uiManager->WaitForLeaderboardAnimation();
    const Ref<ChipWinAnimationController> flights = room.chipWinAnimationController;
    const float dealerFlight = flights ? flights->DealerToBetDuration() : 0.65f;
    const float postLand = flights ? flights->PostLandWait() : 0.5f;
    Log::Info("[GameManagerAnim] CR_CashoutFlow: Waiting {:.2f}s (dealerFlight={:.2f}s + postLand={:.2f}s) before "
              "triggering cashout sweeps.",
              dealerFlight + postLand, dealerFlight, postLand);
    co_await Wait(dealerFlight + postLand);
    Log::Info("[GameManagerAnim] CR_CashoutFlow: Triggering PlayCashoutAnimation on ChipWinAnimationController & "
              "OpponentChipManager.");
    // The controllers are tested again here because time has passed since the flow began.
    if (room.chipWinAnimationController) room.chipWinAnimationController->PlayCashoutAnimation();
    if (room.opponentChipManager) room.opponentChipManager->PlayCashoutAnimation();
}

void GameManager::OnRoundEnd(const RoundEndPayload& data) {
    room.uiManager->ShowNextRound(GameUtilities::CalculateTimeRemaining(data.nextRoundStartTime, data.serverTime));
    room.betController->OnRoundEnd();
}

void GameManager::OnCashoutTimer(const CashoutTimerData& data) {
    room.uiManager->UpdateNextRoundTimer(GameUtilities::CalculateTimeRemaining(data.cashoutEndTime, data.serverTime));
}

void GameManager::OnLobbyCount(const LobbyCountData& data) {
    // Without lobby figures the total is not shown either, so the two do not drift apart.
    if (!data.lobby) return;
    const Lobby& lobby = *data.lobby;
    room.uiManager->UpdateLobbyPlayerCounts(lobby.casual, lobby.novice, lobby.expert, lobby.high_roller);
    room.uiManager->UpdateTotalPlayerCount(data.totalCount);
}

void GameManager::OnLeaderboardUpdate(const CashoutData& data) {
    // An update without boards is dropped whole, including its player count.
    if (!data.leaderboards) return;
    room.uiManager->UpdateLeaderboards(*data.leaderboards);
    room.betController->SetLeaderboardData(*data.leaderboards);
    if (room.opponentChipManager) {
        // The new boards are locked in straight away, so they apply to the opponents during the
        // current round. OnCashout, by contrast, does not pass its boards to the opponents.
        room.opponentChipManager->SetLeaderboardData(*data.leaderboards);
        room.opponentChipManager->LockLeaderboardsForRound();
    }
    room.uiManager->UpdatePlayerCountInLevel(data.playerCount);
}

void GameManager::OnHistoryReceived(const std::vector<HistoryEntry>& history, const HistoryMeta& meta) {
    if (room.historyController) room.historyController->UpdateHistoryData(&history, &meta);
}

void GameManager::OnHistoryFailed() {
    if (room.historyController) room.historyController->OnHistoryRequestFailed();
}

// Handles three outcomes: no answer, a refusal and a success. The first two reach the bet
// controller as an empty answer, after the player has been told why.
void GameManager::OnBetActionResponse(const std::optional<BetAckResponse>& answer) {
    if (!answer) {
        // The server may have taken the bet all the same: the balance shows again with the next one that it gives.
        room.uiManager->ShowInGamePopup(std::string(unreadRoundText));
        // The true balance is unknown now, so none is shown rather than one that may be out of
        // date.
        room.uiManager->ClearBalance();
        return room.betController->OnBetActionResponse(std::nullopt);
    }
    if (!answer->success) {
        // A refusal without text still gets a message to show.
        const std::string message =
            answer->payload && !answer->payload->message.empty() ? answer->payload->message : "Bet action failed";
        // This text must match exactly, and it goes to the bet controller instead of a popup. The
        // tests after it look for a part of the message, and whatever matches none of them is
        // shown as received.
        if (message == "Limit reached") {
            room.betController->OnBetLimitReached();
        } else if (Contains(message, "Insufficient")) {
            room.uiManager->ShowInGamePopup("Insufficient balance");
        } else if (Contains(message, "not active") || Contains(message, "locked")) {
            room.uiManager->ShowInGamePopup("Betting is locked");
        } else {
            room.uiManager->ShowInGamePopup(message);
        }
        return room.betController->OnBetActionResponse(std::nullopt);
    }
    // Without a balance in the answer the one shown stays.
    if (answer->payload && answer->payload->balance) ApplyBalanceUpdate(*answer->payload->balance);
    room.betController->OnBetActionResponse(answer);
}

// The player's choices

void GameManager::PlaceBet(const std::string& betOption, int chipIndex) {
    // Between rooms `CurrentRoom` is empty, so a bet is dropped without sound or request.
    if (CurrentRoom.empty()) return;
    // Played at once, before the server has accepted the bet.
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayPlayerBetPlace();
    // The chip is sent as an index, not as an amount.
    room.socketManager->PlaceBet(ML_JEVO::GetBetType(betOption), betOption, chipIndex);
}

void GameManager::UndoBet() { room.socketManager->UndoBet(); }
void GameManager::CancelAllBets() { room.socketManager->CancelBet(); }
void GameManager::DoubleBet() { room.socketManager->DoubleBet(); }
void GameManager::RepeatBet() { room.socketManager->RepeatBet(); }
bool GameManager::RequestHistory(int page) { return room.socketManager->RequestHistory(page); }

// The clearing shared by leaving, switching and exiting. The room's name, round id, dice and
// bonuses are left to the callers.
void GameManager::ClearTheRoom() {
    // First of all, so that no delayed effect or popup lands on a table that has been cleared.
    ForgetRoundSteps();
    room.betController->DisableBetting();
    room.betController->ClearAllBets(true);
    room.betController->ClearAllWinHighlights();
    if (room.chipWinAnimationController) room.chipWinAnimationController->ResetAll();
    if (room.roundController) room.roundController->ClearRoundDisplay();
    if (room.resultPlaneController) room.resultPlaneController->ClearAllResults();
    if (AudioManager* audio = AudioManager::Instance()) audio->StopAllSounds();
}

void GameManager::LeaveRoom() {
    // Taken down again in OnLeaveAcknowledged, when no switch is pending.
    room.uiManager->ShowLoadingScreen("Returning to Lobby...");
    ClearTheRoom();
    room.socketManager->ReturnHome();
    room.uiManager->ShowHomeScreen();
    room.uiManager->HideAllTimers();
    CurrentRoom.clear();
    CurrentRoundId.clear();
    lastDiceResult.reset();
    roundBonus.clear();
    room.uiManager->ClearRoundId();
    GameUtilities::ClearCaches();
}

void GameManager::SwitchRoom(const std::string& level) {
    if (level == CurrentRoom) return;
    // Must be set before ReturnHome: OnLeaveAcknowledged reads it to choose between joining the
    // next room and staying in the lobby.
    pendingRoomSwitch = level;
    room.uiManager->ShowLoadingScreen("Joining Room...");
    ClearTheRoom();
    room.uiManager->HideAllTimers();
    // Emptied for the time between the rooms, in which PlaceBet then does nothing.
    CurrentRoom.clear();
    CurrentRoundId.clear();
    lastDiceResult.reset();
    roundBonus.clear();
    room.uiManager->ClearRoundId();
    if (room.bonusIndicatorController) room.bonusIndicatorController->ClearAllIndicators();
    GameUtilities::ClearCaches();
    // The join is not sent here but follows in OnLeaveAcknowledged, so the old room is left before
    // the new one is entered.
    room.socketManager->ReturnHome();
}

void GameManager::OnLeaveAcknowledged() {
    if (pendingRoomSwitch.empty()) return room.uiManager->HideLoadingScreen();
    // The field is emptied before joining, so a second acknowledgement just hides the loading
    // screen instead of joining again.
    const std::string target = std::exchange(pendingRoomSwitch, {});
    JoinRoom(target);
}

void GameManager::ExitGame() {
    room.uiManager->ShowLoadingScreen("Exiting Game...");
    ClearTheRoom();
    CurrentRoom.clear();
    room.socketManager->CloseSocket();
}

void GameManager::ReconcileResultsOnFocusGain() {
    // Compares against the room payload held by the socket manager and sends no request; without a
    // payload or its statistics the results stay as they are.
    const std::optional<RoomPayload>& joined = room.socketManager->CurrentRoomPayload;
    if (room.resultPlaneController && joined && joined->stats)
        room.resultPlaneController->ReconcileFromStats(*joined->stats);
}

} // namespace Platform::Games::ML_JEVO
