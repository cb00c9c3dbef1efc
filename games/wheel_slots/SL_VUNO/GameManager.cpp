/*
 * Runs the rounds of the game: it takes the init, sends spins, lands the reels on the server's
 * answer and then shows lines, scatter wheels or the ultra slot. A round goes from RequestSpin
 * through StartSpin to SpinRoutine, which polls each frame and hands over to
 * OnReelsStoppedComplete. The stake comes off the shown balance when the spin starts, and that
 * open transaction must end by being completed, cancelled or cleared. The ultra slot runs in a
 * routine of its own while currentState is already Idle, so the checks that admit spins and bets
 * test isUltraSlotUnlocked as well. The on-screen controls follow through the raised events, which
 * is why fields are generally set before an event is raised.
 */
#include "GameManager.h"

namespace Platform::Games::SL_VUNO {
namespace {

const char* StateName(GameState state) {
    switch (state) {
    case GameState::Initializing: return "Initializing";
    case GameState::Idle: return "Idle";
    case GameState::Spinning: return "Spinning";
    case GameState::Stopping: return "Stopping";
    case GameState::ShowingWin: return "ShowingWin";
    }
    // Reached only by a value outside the listed states; without it the function would run off its
    // end, which is undefined behaviour.
    return "";
}

const char* SpeedName(SpinSpeed speed) {
    switch (speed) {
    case SpinSpeed::Normal: return "Normal";
    case SpinSpeed::FastSpin: return "FastSpin";
    case SpinSpeed::SkipSpin: return "SkipSpin";
    }
    return "";
}

std::string Money(double amount) { return FormatNumber(amount, "0.00"); }

} // namespace

// Only stores what it is given. Handlers are attached in Awake, so the object reacts to nothing
// from the session before then.
GameManager::GameManager(RoundParts given, InfoPage info) : parts(std::move(given)), infoPage(std::move(info)) {}

void GameManager::Awake() {
    Session& session = *parts.socketManager;
    session.OnInit<Json>(this, [this](const Json& message) { OnCloverHoardConfigReceived(message); });
    session.onInitFailed.Add(this, &GameManager::OnInitializationFailed);
    session.onLost.Add(this, &GameManager::OnDisconnected);
    session.onBalanceSync.Add(this, &GameManager::UpdateBalanceDisplay);
    // A result that no turning spin awaits, and one of another id at any time, is told as it came and kept apart from
    // the reels; the answer of a turning spin is told by its request.
    session.TextEvent("result").Add(this, [this](const std::string& text) {
        // A text that parses but is not an object counts as unreadable too, since it has no id to
        // look up.
        const Result<Json> message = Json::Parse(text);
        const bool readable = message && message->IsObject();
        // An unreadable text can still be recognised as a spin answer, by searching it for the id
        // written exactly so, with no space after the colon.
        const bool answer = readable ? (*message)["id"].AsString() == "ResultData"
                                     : text.find(R"("id":"ResultData")") != std::string::npos;
        // During a spin an unreadable text may be the awaited answer, so it is left to the request
        // as well. A readable message with another id passes this line and is logged.
        if (currentState == GameState::Spinning && (answer || !readable)) return;
        if (text.find_first_not_of(" \t\r\n") == std::string::npos) return;
        Log::Info("[SocketIO] Result received: {0}", MaskSecrets(text));
        if (!answer) return;
        // The default is true, so an answer without a success flag is not reported as a failed
        // spin.
        if (readable && !(*message)["success"].AsBool(true)) {
            Log::Error("[SocketIO] The server reported that the spin failed.");
            Log::Error("[GameManager] Invalid spin response received while no round was active: The server reported "
                       "that the spin failed.");
            return;
        }
        Log::Warning("[GameManager] Stored a spin response while the game state was {0}; it will not affect the reels.",
                     StateName(currentState));
    });
    session.onUnsteady.Add(this, [this](int, int) { parts.popupManager->ShowReconnectionPopup(); });
    session.onSteady.Add(this, [this] { parts.popupManager->CloseReconnectionPopup(); });
    parts.popupManager->onExitGame.Add(this, &GameManager::ExitGame);

    // The lambda holds this object rather than copies, so each description uses the configuration
    // and bet in force when it is asked for, not those at start-up.
    parts.symbolInfo->describe = [this](int symbolId) {
        return infoPage.Describe(symbolId, cloverHoardConfig, currentBetAmount);
    };
}

void GameManager::OnDestroy() {
    // The rest of the scene goes with it.
    autoPlayTimer.Cancel();
    // The timer's callback and both routines use this object's fields, so they must not run on
    // after it is gone.
    spinRoutine.Stop();
    ultraRoutine.Stop();
}

// The configuration

void GameManager::OnCloverHoardConfigReceived(const Json& message) {
    // An init in the middle of a spin ends it first, so that its fallback balance is the one before the stake.
    if (IsSpinning()) FailActiveSpin("A game:init arrived during a spin.");
    // Declared outside the try block because everything below uses it. The message is converted as
    // a whole before any setting is replaced, so a bad init leaves the earlier configuration and
    // bet in place.
    ConfigMessage read;
    try {
        read = GameDataConverter::ConvertCloverHoardConfig(message);
    } catch (const std::exception& failure) {
        Log::Error("[SocketIO] SL-VUNO config parse failed: {0}", failure.what());
        // Passed on to the caller, so that a failed init is not taken for a handled one.
        throw;
    }
    if (!read.playerBalance && !hasPlayerData)
        Log::Warning("[SocketIO] SL-VUNO config data does not include player balance. Using default balance 0 until a "
                     "server balance is received.");
    // Read before isInitialized is set below. It is also true for a good init that follows a
    // failed one, because OnInitializationFailed clears the flag.
    const bool isFirst = !isInitialized;
    initializationFailed = false;
    cloverHoardConfig = std::move(read.config);
    // The init's balance is the server's newer word: a round still being shown no longer settles over it, and the
    // win readout starts again from nothing.
    if (read.playerBalance) {
        balance = *read.playerBalance;
        ClearOptimisticBalanceTransaction();
    }
    displayedWinAmount = 0;
    // Set even when the init brought no balance: from here on the stored balance counts as known,
    // and a spin is refused for lack of funds rather than for lack of data.
    hasPlayerData = true;
    initJackpots = read.jackpots;
    // The new list of bets may be shorter or hold other values, so the old index means nothing in
    // it.
    currentBetIndex = 0;
    UpdateBetAmount();

    parts.slotView->Configure(cloverHoardConfig.base);
    // A running spin was ended at the top, so what this spares is a win still on show, whose board
    // must stay under it.
    if (!IsSpinRoundActive())
        parts.slotView->SetInitialMatrix(GameDataConverter::GenerateInitialDisplayMatrix(
            CloverHoardDefinition::ReelCount, CloverHoardDefinition::RowCount, int(cloverHoardConfig.symbols.size())));
    // Closes an ultra slot left open by the earlier configuration before its wheels get new
    // values.
    ResetUltraSlotState();
    const bool wheelsWhole = parts.ultraWheels->SetWheelValues(cloverHoardConfig.ultraAwards);
    if (!cloverHoardConfig.hasUltraWheel)
        Log::Error("[GameManager] The server configuration contains no Ultra wheel value tables. Ultra labels will "
                   "remain blank.");
    else if (!wheelsWhole)
        Log::Error("[GameManager] The server must supply a complete {0}-value table for each Ultra wheel. Missing "
                   "wheel labels remain blank.",
                   CloverHoardDefinition::UltraWheelValueCount);
    if (infoPage.IsShown()) infoPage.Update(cloverHoardConfig);

    isInitialized = true;
    // ShowingWin is left alone, since the scatter presentation still running returns to Idle by
    // itself in FinishScatterWinPresentation.
    if (currentState == GameState::Initializing || currentState == GameState::Spinning) currentState = GameState::Idle;
    if (isFirst) parts.audio->Play("music");
    SpinActivityChanged.Raise(false);
    GamePresentationChanged.Raise();
    Log::Info("[GameManager] Game initialized.");
}

// Serves a rejected init and also a link lost before the first good init, in which case the
// message is empty and no reason is logged.
void GameManager::OnInitializationFailed(const std::string& message) {
    // In this state RequestSpin and the bet buttons refuse, until a later init brings the game to
    // Idle.
    currentState = GameState::Initializing;
    isInitialized = false;
    initializationFailed = true;
    parts.socketManager->SetRaycastBlocker(false);
    SpinActivityChanged.Raise(false);
    GamePresentationChanged.Raise();
    // The reason is the converter's, for the log; the player is told to restart.
    if (!message.empty()) Log::Error("[GameManager] Initialization failed: {0}", message);
    parts.popupManager->ShowInitializationFailurePopup();
}

// Bets

double GameManager::GetTotalBet() const {
    // The chosen bet times the configured multiplier: a bet of 0.5 with a multiplier of 20 stakes
    // 10. Before the init the multiplier counts as 1.
    return (isInitialized ? cloverHoardConfig.betMultiplier : 1) * currentBetAmount;
}

void GameManager::UpdateBetAmount() {
    const std::vector<double>& bets = cloverHoardConfig.base.availableBets;
    // The empty list must be caught first: clamping between 0 and -1 is undefined, and there would
    // be no element to read. An index past the end gives the last bet.
    currentBetAmount = bets.empty() ? 0 : bets.at(std::clamp(currentBetIndex, 0, int(bets.size()) - 1));
}

// The test for an empty list also protects IncreaseBet and DecreaseBet, which divide by the number
// of bets.
bool GameManager::CanChangeBet() const {
    return isInitialized && currentState == GameState::Idle && !isAutoPlaying && !isUltraSlotUnlocked &&
           !cloverHoardConfig.base.availableBets.empty();
}

bool GameManager::IsCurrentBetMaximum() const {
    const int count = int(cloverHoardConfig.base.availableBets.size());
    // With no bets at all, no index counts as the maximum.
    return count > 0 && currentBetIndex == count - 1;
}

bool GameManager::IncreaseBet() {
    if (!CanChangeBet()) return false;
    const int count = int(cloverHoardConfig.base.availableBets.size());
    // Wraps from the largest bet to the first: with 5 bets, index 4 gives 5 % 5 = 0.
    SetBetIndex((currentBetIndex + 1) % count);
    return true;
}

bool GameManager::DecreaseBet() {
    if (!CanChangeBet()) return false;
    const int count = int(cloverHoardConfig.base.availableBets.size());
    // The count is added before the remainder is taken because -1 % 5 is -1 in C++. With 5 bets,
    // index 0 gives (5 + 0 - 1) % 5 = 4.
    SetBetIndex((count + currentBetIndex - 1) % count);
    return true;
}

// Does not ask CanChangeBet; the two steps above do that before calling. An index out of range is
// clamped, not refused.
void GameManager::SetBetIndex(int index) {
    const int count = int(cloverHoardConfig.base.availableBets.size());
    if (count == 0) return Log::Error("[GameManager] Cannot select a bet because the server supplied no bet values.");
    currentBetIndex = std::clamp(index, 0, count - 1);
    UpdateBetAmount();
    GamePresentationChanged.Raise();
}

// Spins

bool GameManager::IsSpinRoundActive() const { return IsSpinning() || currentState == GameState::ShowingWin; }

// For the player's own spin, hence the test that autoplay is off. RequestSpin has no such test,
// because autoplay starts its rounds through it. Funds are not looked at here.
bool GameManager::CanRequestSpin() const {
    return isInitialized && currentState == GameState::Idle && !isAutoPlaying && !isUltraSlotUnlocked &&
           parts.socketManager->IsConnected() && !parts.slotView->IsSpinning();
}

// Checks one reason at a time so that the log names the one that applied. Funds come last and are
// the one refusal that opens a popup. Autoplay relies on the false result to end itself.
bool GameManager::RequestSpin() {
    if (currentState != GameState::Idle) {
        Log::Warning("[GameManager] Spin ignored because the game state is {0}.", StateName(currentState));
        return false;
    }
    if (!isInitialized) {
        Log::Error("[GameManager] Spin rejected because the game is not initialized.");
        return false;
    }
    if (isUltraSlotUnlocked) {
        Log::Warning("[GameManager] Normal spin is locked while the Ultra slot is active.");
        return false;
    }
    if (!parts.socketManager->IsConnected()) {
        Log::Error("[GameManager] Spin rejected because the socket is not connected.");
        return false;
    }
    if (parts.slotView->IsSpinning()) {
        Log::Warning("[GameManager] Spin ignored because SlotView is already spinning.");
        return false;
    }
    if (!hasPlayerData || !CanAffordBet()) {
        Log::Warning("[GameManager] Spin rejected because balance {0} is lower than total bet {1}.", Money(balance),
                     Money(GetTotalBet()));
        parts.popupManager->ShowInsufficientFundsError();
        return false;
    }
    return StartSpin();
}

bool GameManager::StartSpin() {
    parts.popupManager->HideScatterWinImmediate();
    parts.popupManager->HideUltraStartImmediate();
    parts.popupManager->HideUltraWinImmediate();
    pendingAnswer.reset();
    manualStopRequested = false;
    displayedWinAmount = 0;
    // Must come before the request and before any path that can cancel the spin, since cancelling
    // puts back the balance noted here.
    BeginOptimisticBalanceTransaction();

    currentState = GameState::Spinning;
    // Copied for the round: a speed chosen while the reels turn takes effect with the next spin.
    activeSpinSpeed = currentSpinSpeed;
    // Kept apart from isAutoPlaying, which a manual stop or the last round's countdown can clear
    // before the win lines are shown.
    activeSpinWasAutoPlay = isAutoPlaying;
    parts.symbolInfo->HideImmediate();
    parts.slotView->StartSpin(activeSpinSpeed);
    parts.audio->Play("spin-button");
    SpinActivityChanged.Raise(true);
    GamePresentationChanged.Raise();

    // Ends the previous round's routine, which may still be showing its win lines although the
    // state is already Idle.
    spinRoutine.Stop();
    // Asked again although RequestSpin has asked, because the popups and event handlers have run
    // since. The reels and the stake are already under way, so this goes through the full cancel.
    if (!parts.socketManager->IsConnected()) {
        FailActiveSpin("The spin request could not be sent.");
        return false;
    }
    const Json payload = {{"betIndex", currentBetIndex}, {"isFreeSpin", false}};
    spinRoutine = StartRoutine(SpinRoutine(parts.socketManager->Request<Json>(
        "SPIN", payload,
        {.ids = {"ResultData"}, .sentLine = SpinRequestLine(spinRequestLine, currentBetIndex, false)})));
    return true;
}

// A negative duration counts as 0, so the reels then wait for the answer alone.
float GameManager::GetSpinDuration(SpinSpeed speed) const {
    const float seconds = speed == SpinSpeed::SkipSpin   ? skipSpinDuration
                          : speed == SpinSpeed::FastSpin ? fastSpinDuration
                                                         : normalSpinDuration;
    return std::max(0.0f, seconds);
}

// Looks once a frame for two things, the answer and the end of the least turning time, and lands
// the reels when both are there. Every failure inside it has already cancelled the spin by the
// time it returns.
Routine GameManager::SpinRoutine(Answer<Json> answer) {
    // Counted from the request, not from the answer. With 2 seconds of turning, an answer after
    // 0.5 lands at 2, and an answer after 3 lands at 3.
    const double ready = Clock::Time() + GetSpinDuration(activeSpinSpeed);
    std::optional<Answer<Json>> awaited = std::move(answer);
    while (true) {
        // Something else has moved the state on, so this round's answer must no longer touch the
        // reels.
        if (currentState != GameState::Spinning) co_return;
        if (awaited && awaited->IsSettled()) {
            // Taking the answer out leaves the optional empty, so a settled answer is handled
            // once, while the loop may go on for the rest of the turning time.
            const Answer<Json> settled = *std::exchange(awaited, std::nullopt);
            if (settled.HasFailed()) {
                try {
                    (void)settled.Take();
                } catch (const RoundFailure& failure) {
                    OnSpinResponseInvalid(failure);
                }
                co_return;
            }
            if (!OnSpinResponseReceived(settled.Take())) co_return;
        }
        // The reels turn for the speed's least time, cut short by a stop, and always until the answer is checked.
        if (pendingAnswer && (manualStopRequested || Clock::Time() >= ready)) break;
        co_await NextFrame();
    }
    // From here CanRequestStop is false, so a stop can no longer alter the landing chosen below.
    currentState = GameState::Stopping;
    Landing landing = Landing::Normal;
    // The skip speed wins over a stop: a stopped SkipSpin still lands as Turbo, while a stopped
    // Normal spin lands as Quick.
    if (activeSpinSpeed == SpinSpeed::SkipSpin) landing = Landing::Turbo;
    else if (manualStopRequested || activeSpinSpeed == SpinSpeed::FastSpin) landing = Landing::Quick;
    // The pending answer stays in its field while the reels land; OnReelsStoppedComplete moves it
    // on afterwards.
    co_await parts.slotView->Land(pendingAnswer->spin.resultMatrix, landing);
    co_await OnReelsStoppedComplete();
}

bool GameManager::OnSpinResponseReceived(const Json& message) {
    // From now on UpdateBalanceDisplay also keeps a pushed balance as the figure on which the
    // round settles.
    hasSpinAnswer = true;
    // Taken before the answer is checked, so that an answer refused below still leaves the
    // server's balance for CancelSpin to apply.
    CaptureAuthoritativeBalance(message);
    try {
        pendingAnswer = ReadSpinAnswer(message, cloverHoardConfig, balanceBeforeActiveSpin);
    } catch (const std::exception& failure) {
        CancelSpin(failure.what());
        return false;
    }
    return true;
}

// Handles a request that failed instead of giving an answer. A balance in the failed message is
// captured first, because CancelSpin consumes it.
void GameManager::OnSpinResponseInvalid(const RoundFailure& failure) {
    CaptureAuthoritativeBalance(failure.message);
    if (failure.kind == RoundFailure::Kind::Refused) {
        Log::Error("[SocketIO] The server reported that the spin failed.");
        CancelSpin("The server reported that the spin failed.");
        return;
    }
    CancelSpin(failure.what());
    // The server may have played a spin whose answer could not be read at all.
    if (failure.kind == RoundFailure::Kind::Unusable && parts.socketManager->IsBalanceUnknown())
        parts.popupManager->ShowErrorPopup(
            "The outcome of the spin could not be read. Your balance is updated by the next spin.", false);
}

// For callers outside the spin routine. Inside it CancelSpin is called directly, and the routine
// then returns by itself.
void GameManager::FailActiveSpin(const std::string& error) {
    spinRoutine.Stop();
    CancelSpin(error);
}

void GameManager::CancelSpin(const std::string& error) {
    Log::Error("[GameManager] Spin cancelled: {0}", error);
    pendingAnswer.reset();
    manualStopRequested = false;
    // The reels go back to the board that they showed.
    parts.slotView->CancelSpin();
    CancelOptimisticBalanceTransaction();
    // One failed spin ends the whole autoplay run, rather than staking again at once.
    if (isAutoPlaying) StopAutoPlay();
    currentState = GameState::Idle;
    SpinActivityChanged.Raise(false);
    GamePresentationChanged.Raise();
}

bool GameManager::CanRequestStop() const {
    return currentState == GameState::Spinning && !manualStopRequested && parts.slotView->IsSpinning();
}

bool GameManager::RequestStop() {
    if (!CanRequestStop()) {
        Log::Warning("[GameManager] Stop ignored because the game state is {0} or a stop is already pending.",
                     StateName(currentState));
        return false;
    }
    // Only a flag: SpinRoutine reads it on a later frame, and the reels still wait for a checked
    // answer before they land.
    manualStopRequested = true;
    // Ends the run but not this round, which still counts as an autoplay round when its win lines
    // are shown.
    if (isAutoPlaying) StopAutoPlay();
    Log::Info("[GameManager] Manual stop requested. Reels will stop as soon as valid server data is available.");
    return true;
}

bool GameManager::SetSpinSpeed(SpinSpeed speed) {
    currentSpinSpeed = speed;
    SpinSpeedChanged.Raise(speed);
    Log::Info("[GameManager] Spin mode selected: {0}.", SpeedName(speed));
    return true;
}

// The end of the spin

WinShow GameManager::WinLineShow() const {
    // The total stage lasts its three loops in autoplay too; only the lines in turn are left out there.
    WinShow show{.isUnattended = false, .spinWin = latestAnswer ? latestAnswer->spin.winAmount : 0};
    // Asks how the round was started, not whether autoplay still runs, since the countdown may
    // have just ended the run on its last round.
    show.replays = !activeSpinWasAutoPlay;
    return show;
}

// Only logs and leaves the list as it is. With 25 paylines the valid ids are 0 to 24; an id of 25
// that comes three times is warned of once.
void GameManager::WarnOfUnknownLines(const std::vector<WinLine>& lines) const {
    const int count = int(cloverHoardConfig.base.paylines.size());
    if (count == 0) return;
    std::vector<int> seen;
    for (const WinLine& line : lines) {
        if (std::ranges::find(seen, line.lineId) != seen.end()) continue;
        seen.push_back(line.lineId);
        if (line.lineId < 0 || line.lineId >= count)
            Log::Warning("[GameManager] Ignoring server winning line index {0}; configured range is 0-{1}.",
                         line.lineId, count - 1);
    }
}

// Picks one ending for the round: ultra before scatter, scatter before plain lines. The pending
// balance transaction is closed at a different moment in each.
Routine GameManager::OnReelsStoppedComplete() {
    if (!pendingAnswer) {
        CancelSpin("The reels stopped without a converted SpinResult.");
        co_return;
    }
    parts.audio->Play("all-stopped");
    // The answer outlives the landing here: the ultra entry, its Take and the win lines read
    // latestAnswer later, while pendingAnswer is free for the next round.
    latestAnswer = std::exchange(pendingAnswer, std::nullopt);
    manualStopRequested = false;
    const SpinAnswer& answer = *latestAnswer;
    WarnOfUnknownLines(answer.spin.winLines);

    if (answer.ultra) {
        displayedWinAmount = 0;
        // Idle although the feature is about to open; isUltraSlotUnlocked then keeps spins and bet
        // changes out. The balance transaction stays open until RequestUltraTake.
        currentState = GameState::Idle;
        if (isAutoPlaying) StopAutoPlay();
        SpinActivityChanged.Raise(false);
        GamePresentationChanged.Raise();
        UnlockUltraSlot(*answer.ultra);
        Log::Info("[GameManager] SpinResult applied. Round returned to Idle.");
        co_return;
    }
    if (answer.scatter) {
        // Keeps new spins out while the wheels play; FinishScatterWinPresentation gives the state
        // back.
        currentState = GameState::ShowingWin;
        displayedWinAmount = 0;
        // Counted before the events are raised, so that listeners see the rounds that are left.
        const bool continues = CountDownAutoPlay();
        SpinActivityChanged.Raise(false);
        GamePresentationChanged.Raise();
        co_await PresentScatter(*answer.scatter, continues);
        co_return;
    }

    // Idle before the lines are shown, so the player may start the next spin during them;
    // StartSpin then stops this routine.
    currentState = GameState::Idle;
    displayedWinAmount = answer.spin.winAmount;
    const bool continues = CountDownAutoPlay();
    SpinActivityChanged.Raise(false);
    GamePresentationChanged.Raise();
    // A plain round settles as the reels land, before its lines are shown.
    CompleteOptimisticBalanceTransaction(answer.spin.winAmount);
    GamePresentationChanged.Raise();
    Log::Info("[GameManager] SpinResult applied. Round returned to Idle.");
    if (!answer.spin.winLines.empty()) {
        // A copy, so the show does not depend on latestAnswer, which a later round replaces.
        const std::vector<WinLine> lines = answer.spin.winLines;
        parts.slotView->SetWildMultipliers(answer.wildMultipliers, answer.wildDetails);
        co_await parts.slotView->ShowWins(lines, WinLineShow());
    }
    // Queued after the lines have been shown, so the next autoplay round does not cut them short.
    if (continues) QueueNextAutoPlaySpin();
}

// The bonus is taken by value because the routine is suspended for long stretches, and a reference
// into latestAnswer could be left dangling.
Routine GameManager::PresentScatter(ScatterBonus bonus, bool continuesAutoPlay) {
    // The scatter symbols become their wheels straight away: their intro is their win.
    parts.slotView->Wins().KillWinTweens();
    Log::Info("[GameManager] SpinResult applied. Showing the server Scatter Wheel results.");
    co_await parts.scatterWheels->Play(bonus);
    // The panel, the readout and the local credit take what the wheels paid: a line win of the same round reaches
    // the balance with the server's.
    const double roundWin = bonus.totalAward;
    const Future<bool> shown;
    // The callback holds a copy of the future that shares its state, so setting it there resumes
    // the wait below.
    if (parts.popupManager->ShowScatterWin(bonus.totalAward, [shown] { shown.Set(true); })) {
        Log::Info("[GameManager] Scatter wheels completed. Showing the Scatter total-win popup.");
        co_await shown;
        FinishScatterWinPresentation(continuesAutoPlay, roundWin, 0);
    } else {
        // Without the popup nothing holds the result on screen, so the next autoplay round waits
        // for the hold time instead.
        FinishScatterWinPresentation(continuesAutoPlay, roundWin, scatterAutoPlayResultHoldDuration);
    }
}

void GameManager::FinishScatterWinPresentation(bool continuesAutoPlay, double totalWin, float pause) {
    // A state that has moved on in the meantime is left as it is.
    if (currentState == GameState::ShowingWin) currentState = GameState::Idle;
    displayedWinAmount = std::max(0.0, totalWin);
    SpinActivityChanged.Raise(false);
    GamePresentationChanged.Raise();
    // The server's balance then stands in for the local credit.
    CompleteOptimisticBalanceTransaction(totalWin);
    GamePresentationChanged.Raise();
    if (continuesAutoPlay) QueueNextAutoPlaySpin(pause);
    Log::Info("[GameManager] Scatter Wheel presentation completed. Round returned to Idle.");
}

// Autoplay

bool GameManager::CanStartAutoPlay() const {
    return !isAutoPlaying && isInitialized && currentState == GameState::Idle && !isUltraSlotUnlocked &&
           parts.socketManager->IsConnected() && !parts.slotView->IsSpinning();
}

bool GameManager::StartAutoPlay(int rounds) {
    // The round count must be positive or the marker for endless play.
    if (rounds != InfiniteAutoPlayRounds && rounds <= 0) {
        Log::Warning("[GameManager] Invalid autoplay round count: {0}.", rounds);
        return false;
    }
    if (!CanStartAutoPlay()) {
        Log::Warning("[GameManager] Autoplay cannot start in the current game state.");
        return false;
    }
    if (!hasPlayerData || !CanAffordBet()) {
        Log::Warning("[GameManager] Insufficient funds.");
        parts.popupManager->ShowInsufficientFundsError();
        return false;
    }
    // Set before RequestSpin, because StartSpin notes from isAutoPlaying that the round belongs to
    // autoplay.
    autoPlayTotalRounds = autoPlayRemainingRounds = rounds;
    isAutoPlaying = true;
    AutoPlayChanged.Raise();
    if (!RequestSpin()) {
        // Also clears the run when RequestSpin refused without reaching CancelSpin. If the run was
        // already ended there, this call raises no second event.
        StopAutoPlay();
        return false;
    }
    return true;
}

// May be called at any time: it drops a queued round and raises the event only if something was
// running.
void GameManager::StopAutoPlay() {
    autoPlayTimer.Cancel();
    const bool wasRunning = isAutoPlaying || autoPlayRemainingRounds != 0;
    isAutoPlaying = false;
    autoPlayRemainingRounds = 0;
    if (wasRunning) AutoPlayChanged.Raise();
}

// Tells whether another round follows. A run of 3 goes to 2 and 1 with true, then to 0, where the
// run is stopped and the result is false. An endless run is not counted down.
bool GameManager::CountDownAutoPlay() {
    if (!isAutoPlaying) return false;
    if (autoPlayRemainingRounds != InfiniteAutoPlayRounds) {
        autoPlayRemainingRounds = std::max(0, autoPlayRemainingRounds - 1);
        if (autoPlayRemainingRounds == 0) {
            StopAutoPlay();
            return false;
        }
    }
    AutoPlayChanged.Raise();
    return true;
}

void GameManager::QueueNextAutoPlaySpin(float pause) {
    // One queued round at a time, so a second call does not start two spins.
    if (!isAutoPlaying || autoPlayTimer.IsPending()) return;
    autoPlayTimer = After(
        this, std::max(0.0f, pause),
        [this] {
            // Autoplay may have ended while the timer ran, so it is checked again. Any refusal,
            // such as too little balance, ends the run.
            if (isAutoPlaying && !RequestSpin()) StopAutoPlay();
        },
        TimeBase::Real);
}

// The ultra slot

bool GameManager::ShouldShowUltraStartButton() const {
    // Relies on the order of the UltraPhase values. The button stays visible through the spinning
    // phases in between, though CanUseUltraStartButton accepts a press in two of them only.
    return isUltraSlotUnlocked && ultraPhase >= UltraPhase::WaitingFirstStart && ultraPhase < UltraPhase::WaitingTake;
}

bool GameManager::ShouldShowUltraTakeButton() const {
    return isUltraSlotUnlocked && ultraPhase == UltraPhase::WaitingTake;
}

bool GameManager::CanUseUltraStartButton() const {
    return isInitialized && isUltraSlotUnlocked &&
           (ultraPhase == UltraPhase::WaitingFirstStart || ultraPhase == UltraPhase::WaitingSecondStart);
}

bool GameManager::CanTakeUltraWin() const { return isInitialized && ShouldShowUltraTakeButton(); }

// ResetUltraSlotState writes the phase directly instead, and its callers raise the event once they
// are done.
void GameManager::SetUltraPhase(UltraPhase phase) {
    ultraPhase = phase;
    GamePresentationChanged.Raise();
}

// Does nothing to the reels or wheels itself: it moves the phase, and PlayUltra, which waits for
// that change, carries on. The same button serves both starts.
bool GameManager::RequestUltraStart() {
    if (!CanUseUltraStartButton()) {
        Log::Warning("[GameManager] Ultra Start ignored. The feature is not ready, its server reel result is missing, "
                     "or it has already started.");
        return false;
    }
    if (ultraPhase == UltraPhase::WaitingFirstStart) {
        parts.popupManager->HideUltraStartImmediate();
        SetUltraPhase(UltraPhase::SlotSpinning);
        Log::Info("[GameManager] Ultra Start clicked. The three ultra reels are now spinning.");
    } else {
        SetUltraPhase(UltraPhase::WheelsSpinning);
        Log::Info("[GameManager] Ultra Start clicked again. Spinning the active Ultra wheels.");
    }
    return true;
}

bool GameManager::RequestUltraTake() {
    if (!CanTakeUltraWin()) {
        Log::Warning("[GameManager] Ultra Take ignored. The reward is not ready to be collected.");
        return false;
    }
    // The round's own win is credited; the server's balance then stands in for it.
    const double total = latestAnswer ? latestAnswer->spin.winAmount : displayedWinAmount;
    // Closes the transaction left open since the spin began, so the win and the server's balance
    // reach the display here.
    CompleteOptimisticBalanceTransaction(total);
    UltraWheelsCompleted.Raise();
    parts.popupManager->HideUltraWinImmediate();
    ResetUltraSlotState();
    GamePresentationChanged.Raise();
    Log::Info("[GameManager] Ultra reward taken. Credited {0}; the normal Spin button is available again.",
              Money(std::max(0.0, total)));
    return true;
}

void GameManager::UnlockUltraSlot(UltraBonus bonus) {
    if (isAutoPlaying) StopAutoPlay();
    parts.audio->Play("ultra-all-three");
    parts.popupManager->HideUltraStartImmediate();
    parts.popupManager->HideUltraWinImmediate();
    // Set before the routine starts, because both the swap of the boards and the button checks
    // test it.
    isUltraSlotUnlocked = true;
    ultraRoutine.Stop();
    ultraRoutine = StartRoutine(PlayUltra(std::move(bonus)));
    Log::Info("[GameManager] Ultra slot unlocked by server ultraBonus/features flag. Waiting for the Ultra Start "
              "button.");
}

// One routine for the whole feature, halted twice for the player's press. It holds its own copy of
// the bonus for that time. ResetUltraSlotState ends it at any point.
Routine GameManager::PlayUltra(UltraBonus bonus) {
    SetUltraPhase(UltraPhase::Entering);
    // The ultra symbols that opened it are shown on the reels first.
    co_await parts.slotView->Wins().BoxAndAnimateAll(CloverHoardSymbolIds::UltraWheel, 2);
    parts.slotView->Wins().KillWinTweens();
    // The boards change places behind a burst of leaves.
    const auto swap = [this, reels = latestAnswer->spin.resultMatrix] {
        // The transition may call this after the slot has been reset, for instance by a lost link;
        // the ultra board must not open then.
        if (!isUltraSlotUnlocked) return;
        parts.ultraWheels->Open(reels);
        parts.board->SetActive(false);
    };
    const Future<bool> entered;
    if (parts.symbolAnimationManager->PlayUltraEntryTransition(swap, [entered] { entered.Set(true); })) {
        parts.audio->Play("leaves");
        co_await entered;
    } else {
        Log::Error("[GameManager] The animation manager could not start the Ultra entry transition. The panels will "
                   "swap immediately.");
        swap();
    }
    parts.audio->Play("ultra-music");
    const Future<bool> shown;
    parts.popupManager->ShowUltraStart([shown] { shown.Set(true); });
    co_await shown;
    SetUltraPhase(UltraPhase::WaitingFirstStart);

    // Resumes on any phase other than the awaited one; RequestUltraStart is what moves it on.
    co_await WaitUntil([this] { return ultraPhase != UltraPhase::WaitingFirstStart; });
    co_await parts.ultraWheels->SpinSlot(bonus, ultraSlotSpinDuration);
    SetUltraPhase(UltraPhase::ResultHold);
    Log::Info("[GameManager] Ultra slot stopped on the server-provided reel states. Waiting for the result animation "
              "before showing the Ultra wheels.");
    const Future<bool> celebrated;
    // When no animation could be started there is no callback to wait for, so a fixed hold takes
    // its place.
    if (parts.symbolAnimationManager->PlayUltraWinningSymbolAnimations(parts.ultraWheels->WinningTargets(),
                                                                       [celebrated] { celebrated.Set(true); }))
        co_await celebrated;
    else co_await WaitRealtime(ultraResultAnimationHoldDuration);
    SetUltraPhase(UltraPhase::WheelsEntering);
    parts.audio->Play("music");
    for (const UltraActiveWheel& wheel : bonus.activeWheels)
        Log::Info(
            "[GameManager] SERVER ULTRA RESULT | Wheel: {0} | Stop Index: {1} | Base Award: {2} | Final Award: {3}",
            wheel.wheelIndex, wheel.stopIndex, FormatNumber(wheel.baseAward, "0.##"),
            FormatNumber(wheel.finalAward, "0.##"));
    co_await parts.ultraWheels->ShowWheels(bonus);
    SetUltraPhase(UltraPhase::WaitingSecondStart);

    co_await WaitUntil([this] { return ultraPhase != UltraPhase::WaitingSecondStart; });
    parts.audio->Play("bonus-reel-spinning");
    co_await parts.ultraWheels->SpinWheels(bonus);
    Log::Info("[GameManager] All {0} active Ultra wheel(s) finished.", bonus.activeWheels.size());
    parts.audio->StopSource("bonus");
    SetUltraPhase(UltraPhase::Reward);
    // An inactive wheel gives no value rather than 0: with wheels 1 and 3 active, the second
    // argument of the popup is empty.
    const auto baseAward = [&bonus](int wheel) -> std::optional<double> {
        const auto found = std::ranges::find(bonus.activeWheels, wheel, &UltraActiveWheel::wheelIndex);
        return found == bonus.activeWheels.end() ? std::nullopt : std::optional(found->baseAward);
    };
    const Future<bool> rewarded;
    parts.popupManager->ShowUltraWin(baseAward(1), baseAward(2), baseAward(3), bonus.totalAward,
                                     [rewarded] { rewarded.Set(true); });
    co_await rewarded;
    // The readout gives what the wheels paid; Take credits the round's own win.
    displayedWinAmount = bonus.totalAward;
    SetUltraPhase(UltraPhase::Returning);
    parts.audio->Play("going-down");
    // The main reels come back under the reward, which stays until Take.
    co_await parts.ultraWheels->ReturnToMain(*parts.board);
    // The routine ends here without waiting for the press; RequestUltraTake settles and closes the
    // slot.
    SetUltraPhase(UltraPhase::WaitingTake);
    Log::Info("[GameManager] Normal slot restored. The Ultra reward remains visible and the Take button is now "
              "active.");
}

// Called by an init, by Take and by a lost link, so it also has to work when no ultra slot is
// open. The routine is stopped first, so it cannot set a new phase or open a panel afterwards.
void GameManager::ResetUltraSlotState() {
    ultraRoutine.Stop();
    parts.symbolAnimationManager->StopUltraEntryTransition();
    parts.symbolAnimationManager->StopUltraWinningSymbolAnimations();
    parts.audio->StopSource("bonus");
    // Switched back only from the ultra music, so normal music that is already playing does not
    // start over.
    if (parts.audio->IsPlaying("ultra-music")) parts.audio->Play("music");
    parts.ultraWheels->Close();
    parts.popupManager->HideUltraStartImmediate();
    parts.popupManager->HideUltraWinImmediate();
    parts.board->SetActive(true);
    isUltraSlotUnlocked = false;
    ultraPhase = UltraPhase::Closed;
}

// The link

void GameManager::UpdateBalanceDisplay(double amount) {
    hasPlayerData = true;
    balance = amount;
    // Before the spin's answer a pushed balance changes the display only, as it may not include
    // the round yet. After the answer it replaces the captured figure.
    if (hasOptimisticBalanceTransaction && hasSpinAnswer) pendingAuthoritativeBalance = amount;
    GamePresentationChanged.Raise();
    // A balance that covers the stake again ends the popup that asked for funds.
    if (CanAffordBet()) parts.popupManager->CloseInsufficientBalancePopup();
}

void GameManager::OnDisconnected(LinkLoss) {
    // A link lost before the game could start is a start that failed.
    if (!isInitialized) {
        // A failure that has already been reported does not bring up its popup again.
        if (!initializationFailed) OnInitializationFailed({});
        return;
    }
    // Stopped first, so that the routine does not go on with a round that is being undone here.
    spinRoutine.Stop();
    if (isAutoPlaying) StopAutoPlay();
    pendingAnswer.reset();
    manualStopRequested = false;
    parts.slotView->CancelSpin();
    // If the answer had already brought a balance, that one is applied; otherwise the stake is
    // given back, unless the outcome is unknown.
    CancelOptimisticBalanceTransaction();
    ResetUltraSlotState();
    parts.scatterWheels->CancelPresentation();
    parts.scatterWheels->HideAllWheels();
    parts.popupManager->HideScatterWinImmediate();
    currentState = GameState::Idle;
    SpinActivityChanged.Raise(false);
    GamePresentationChanged.Raise();
    parts.popupManager->ShowDisconnectionPopup();
}

void GameManager::ExitGame() { parts.socketManager->CloseSocket(); }

// Stricter than Idle: win lines still on show keep spinRoutine alive, and a queued autoplay round
// or an open ultra slot counts as unrest too.
bool GameManager::IsAtRest() const {
    return currentState == GameState::Idle && !spinRoutine && !isAutoPlaying && !autoPlayTimer.IsPending() &&
           !isUltraSlotUnlocked && !parts.slotView->IsSpinning();
}

// The balance

void GameManager::BeginOptimisticBalanceTransaction() {
    // Example for the whole transaction: with a balance of 100 and a total bet of 2, 98 is shown;
    // a win of 5 makes 103, which a captured server balance then replaces.
    balanceBeforeActiveSpin = hasPlayerData ? balance : 0;
    activeSpinBetAmount = GetTotalBet();
    pendingAuthoritativeBalance.reset();
    hasSpinAnswer = false;
    hasOptimisticBalanceTransaction = hasPlayerData;
    if (!hasPlayerData) return;
    // Held at 0, so the display does not go negative.
    balance = std::max(0.0, balanceBeforeActiveSpin - activeSpinBetAmount);
    Log::Info("[GameManager] LOCAL BALANCE | Spin started | Before: {0} | Bet: -{1} | Displayed: {2}",
              Money(balanceBeforeActiveSpin), Money(activeSpinBetAmount), Money(balance));
}

void GameManager::CaptureAuthoritativeBalance(const Json& message) {
    const std::optional<double> server = message["player"]["balance"].ToDouble();
    // A missing or non-finite balance is ignored, and one captured earlier stays.
    if (!server || !std::isfinite(*server)) return;
    pendingAuthoritativeBalance = *server;
    Log::Info("[GameManager] SERVER BALANCE CAPTURED: {0}. It will be applied after the round presentation finishes.",
              Money(*server));
}

// Works once for each spin: after the clearing at the end, or after an init that brought a
// balance, a further call adds nothing.
void GameManager::CompleteOptimisticBalanceTransaction(double totalWin) {
    if (hasOptimisticBalanceTransaction && hasPlayerData) {
        balance += std::max(0.0, totalWin);
        Log::Info("[GameManager] LOCAL BALANCE | Round completed | Win: +{0} | Calculated: {1}",
                  Money(std::max(0.0, totalWin)), Money(balance));
        if (pendingAuthoritativeBalance) {
            // The small tolerance lets rounding in floating-point sums pass as equal; the server's
            // figure is taken either way.
            if (std::abs(balance - *pendingAuthoritativeBalance) > 0.0001)
                Log::Warning("[GameManager] BALANCE RECONCILED | Local: {0} | Server: {1}. Using the server balance.",
                             Money(balance), Money(*pendingAuthoritativeBalance));
            else Log::Info("[GameManager] BALANCE VERIFIED | Local and server: {0}", Money(balance));
            balance = *pendingAuthoritativeBalance;
        }
    }
    ClearOptimisticBalanceTransaction();
}

void GameManager::CancelOptimisticBalanceTransaction() {
    // After an answer that could not be read at all, the balance from before the spin is no more the server's than the
    // one shown: the stake stays off until the server gives a balance.
    const bool isUnknown = !pendingAuthoritativeBalance && parts.socketManager->IsBalanceUnknown();
    if (hasOptimisticBalanceTransaction && hasPlayerData && isUnknown)
        Log::Warning("[GameManager] LOCAL BALANCE | Spin cancelled | Outcome unknown, kept: {0}", Money(balance));
    else if (hasOptimisticBalanceTransaction && hasPlayerData) {
        // The server's balance goes first, because it may already include a round that it played;
        // without one the stake is simply returned.
        balance = pendingAuthoritativeBalance.value_or(balanceBeforeActiveSpin);
        Log::Warning("[GameManager] LOCAL BALANCE | Spin cancelled | Restored: {0}", Money(balance));
    }
    ClearOptimisticBalanceTransaction();
}

// Leaves the shown balance as it is and only forgets the round, so a late settlement finds no open
// transaction.
void GameManager::ClearOptimisticBalanceTransaction() {
    hasOptimisticBalanceTransaction = hasSpinAnswer = false;
    balanceBeforeActiveSpin = activeSpinBetAmount = 0;
    pendingAuthoritativeBalance.reset();
}

} // namespace Platform::Games::SL_VUNO
