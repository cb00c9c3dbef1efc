#include "GameManager.h"

#include "engine/base/Multiples.h"

namespace Platform::Games::SL_ZUNO {
namespace {

Slot::RoundOptions Rules(std::function<bool()> skipsCelebration) {
    return {.stake = Slot::Stake::BetTimesDivisor,
            .failedRound = Slot::FailedRound::EndsRound,
            .refusedSpinLine = "[SocketIO] Spin failed or response was null",
            .resultIds = {"ResultData", "NudgeData"},
            .spinLine = freeSpinRequestLine,
            .quickSpinCycleDuration = 0.8f,
            // A spin turns for the least time of the speed it started at; a speed chosen meanwhile only picks how
            // it lands.
            .readsSpeedOnce = true,
            .winNeedsLines = false,
            // A big win is told by the spin's own win: a jackpot beside it has its own panel.
            .winMeasure = Slot::WinMeasure::SpinWin,
            .ratioBase = Slot::RatioBase::Stake,
            .WinThreshold = BigWinMultiplierThreshold,
            .bigWinDelay = 0.8f,
            .skipsCelebration = std::move(skipsCelebration),
            // The win readout takes a big win only as its popup closes.
            .bigWinReadout = Slot::BigWinReadout::AfterCelebration,
            .bigWinCue = "big-win",
            // The answer's balance replaces one pushed while the reels turn.
            .endsOnAnswerBalance = true,
            .autoPlayCounted = Slot::CountedAt::End,
            .resumesAutoPlay = false,
            .firstFreeSpinDelay = 0.5f,
            .clearsWinForFreeSpins = true};
}

std::string Joined(const std::vector<int>& ids) { return fmt::format("{}", fmt::join(ids, ",")); }

bool OffersNudge(const Json& message) { return message["payload"]["awaitingNudge"].AsBool(); }

} // namespace

GameManager::GameManager(const Slot::Client& client, Reels& reels, NudgeController& nudges, WinPopups& popups,
                         BufferRow::Paytable paytable)
    : Slot::GameManager(client, reels, popups, Rules([this] { return TriggersFreeSpins(); })), zunoReels(reels),
      nudges(nudges), popups(popups), paytable(std::move(paytable)),
      start(client, "FreeSpinsStart", "START", "button") {
    reels.UseConfig(gameConfig);
    nudges.onNudge.Add(this, [this](const NudgeMove& move) { ExecuteNudge(move.reel, move.direction); });
    // A socket error while a nudge is offered or under way ends it.
    client.session->onError.Add(this, [this](const std::string&) {
        if (!awaitingNudge && !isNudging) return;
        linkFailed = true;
        if (awaitingNudge) HandleNudgeFailure("Nudge failed. Please try again.");
    });
    // Leaving goes straight back to the lobby, with no loading popup on the way.
}

Slot::GameInit GameManager::ReadInit(const Json& message) {
    const auto init = ReadMessage<InitData>(message);
    if (const Json& state = message["state"]; message.Has("state")) {
        Log::Info("[ZUNO initData.state] {0}", state.DumpIndented());
        Log::Info("[ZUNO initData.state.pending] {0}", state.Has("pending") ? state["pending"].Dump() : "null");
    }
    Slot::GameConfig config = InitDataConverter::ConvertToGameConfig(init);
    resumed = init.state;
    return {std::move(config), init.player.balance.value_or(0), init.jackpotData.values};
}

Matrix GameManager::StartMatrix() const {
    const int count = int(gameConfig.symbols.size());
    Matrix matrix(5, std::vector<int>(gameConfig.rowCount));
    for (std::vector<int>& reel : matrix)
        for (int& id : reel) {
            do id = Random::Range(0, count);
            while (count > 1 && id == gameConfig.scatterSymbolId);
        }
    return matrix;
}

void GameManager::OnInitialized() {
    const std::string ways = std::to_string(gameConfig.paylineCount);
    client.ui->UpdateLineCount(ways, ways);
    const std::optional<ServerState> state = std::exchange(resumed, std::nullopt);
    // A repeated init leaves a round under way alone.
    if (runs.IsInFreeSpins() || LastResult() || turns.State() != Slot::GameState::Idle || isNudging || awaitingNudge)
        return;
    zunoReels->ShowFullBoard(false, false);
    if (!state) return;
    if (state->isFreeGame || state->freeSpinsRemaining > 0) {
        if (state->awaitingNudge)
            Log::Warning("[ZUNO] Server sent awaitingNudge during free games on resume - ignored");
        resumeStart = StartRoutine(ResumeFreeSpins(state->freeSpinsRemaining, state->totalFreeSpinsWin));
        return;
    }
    if (!state->awaitingNudge) return;
    if (!ReadPendingNudge(state->pending)) {
        Log::Error("[ZUNO] awaitingNudge is true but pending data is null or unparsable.");
        client.popups->ShowErrorPopup(
            "Server Error", "Pending nudge data could not be recovered. Please reload or contact support.", false);
        return;
    }
    StartRoutine(GuardRound(RestorePendingNudge(), [this](const RoundFailure& failure) { EndFailedRound(failure); }));
}

bool GameManager::ReadPendingNudge(const Json& pending) {
    if (!pending.IsObject()) return false;
    const auto matrixRows = pending["matrix"].As<std::vector<std::vector<int>>>();
    const auto above = pending["above"].As<std::vector<int>>();
    const auto below = pending["below"].As<std::vector<int>>();
    const auto options = pending["nudgeOptions"].IsNull()
                             ? Result<std::vector<ServerNudgeOption>>(std::vector<ServerNudgeOption>{})
                             : pending["nudgeOptions"].As<std::vector<ServerNudgeOption>>();
    if (!matrixRows || !above || !below || !options) {
        for (const std::string& why : {matrixRows ? "" : matrixRows.Error(), options ? "" : options.Error()})
            if (!why.empty()) Log::Warning("[ZUNO] Failed to parse pending nudge: {0}", why);
        return false;
    }
    const std::optional<Matrix> matrix = InitDataConverter::ConvertServerRowsToClientColumns(*matrixRows);
    const auto isWhole = [this](const std::vector<int>& reel) { return int(reel.size()) == gameConfig.rowCount; };
    if (!matrix || matrix->size() != 5 || !std::ranges::all_of(*matrix, isWhole)) return false;
    zunoReels->SetInitialMatrix(*matrix);
    zunoReels->SetNeighbours(*above, *below);
    lastResult = Slot::SpinResult{.resultMatrix = *matrix, .balance = wallet.Balance()};
    zuno = {.above = *above, .below = *below, .awaitingNudge = true, .nudgeOptions = *options};
    return true;
}

Routine GameManager::RestorePendingNudge() {
    co_await PresentResult();
    FinishRound();
}

Routine GameManager::ResumeFreeSpins(int remaining, double won) {
    // A free game that the server names with none left shows that count, and still plays a free spin.
    resumedCount = std::max(remaining, 0);
    runs.AwardFreeSpins(std::max(remaining, 1));
    frozenBalance = wallet.Balance();
    wallet.SetBalance(wallet.Balance());
    zunoReels->ShowFullBoard(true, false);
    client.logo->SetActive(false);
    client.audio->Play("grid-open");
    client.audio->Play("free-spins-music");
    if (won > 0) client.ui->UpdateWinDisplay(won);
    showsFreeSpinsTotal = won > 0;
    co_await start.Await();
    co_await Wait(0.5f);
    StartPlaying();
}

Slot::SpinResult GameManager::ReadResult(const Json& message) {
    ZunoResult extra;
    Slot::SpinResult result = InitDataConverter::ConvertServerResponseToSpinResult(
        ReadMessage<ServerSpinResponse>(message), wallet.Balance(), gameConfig, extra);
    // The money bag's and the wheel's cash stay out of the shown balance until the round is settled.
    result.heldBack = std::clamp(extra.deferredWin, 0.0, std::max(result.balance, 0.0));
    zuno = std::move(extra);
    return result;
}

void GameManager::OnResultArrived() {
    resumedCount.reset();
    zunoReels->SetNeighbours(zuno.above, zuno.below);
}

void GameManager::OnBetChanged() { paytable.UpdateGameRulesDynamicTexts(gameConfig, wallet.BetAmount()); }

Slot::CardContent GameManager::DescribeSymbol(int symbolId) const {
    // The card goes by the symbol's name, not by its scatter flag: the wheel's and the money bag's symbols tell what
    // they start, in that order, and a wild what it stands in for. Every other symbol, the bonus too, shows a line for
    // each of its pays, from five reels down: a symbol without any, or one that the init does not list, opens an
    // empty card.
    const Slot::SymbolInfo* symbol = gameConfig.FindSymbol(symbolId);
    const std::string name = symbol ? ToLower(symbol->name) : "";
    if (Contains(name, "uspin")) return {.text = "3 U-Spin symbols trigger the Wheel Bonus feature.", .isProse = true};
    if (Contains(name, "moneybag") || Contains(name, "money bag"))
        return {.text = "3 Money Bag symbols trigger the Money Bag Collect feature.", .isProse = true};
    if ((symbol && symbol->isWild) || Contains(name, "wild"))
        return {.text = "Substitutes for all symbols except U-Spin and Money Bag.", .isProse = true};
    if (!symbol) return {};
    return {.text = BufferRow::PayLines(*symbol, 5, wallet.BetAmount(),
                                        {.pattern = "<color=#FFC700>X{0}</color>   {1}", .listsZeroPays = true})};
}

Answer<Json> GameManager::StartSpin() {
    nudges->DisableAllButtons();
    zuno = {};
    KillBottomCount();
    pendingBottomWin.reset();
    if (runs.IsAutoPlaying() && !runs.IsInFreeSpins() && !std::exchange(inAutoPlayRun, true)) autoPlayWinTotal = 0;
    return Slot::GameManager::StartSpin();
}

Slot::ControlState GameManager::Controls() const {
    using Shown = Slot::ControlState::Shown;
    if (start.IsAwaiting()) return {Shown::Nothing};
    if (const std::optional<WinPopupType> shown = popups->Shown()) switch (*shown) {
        // Under a big win the controls stand as they are, the bets off: the popup holds the next round.
        case WinPopupType::BigWin:
            if (runs.IsAutoPlaying()) return {Shown::AutoPlayStop, true};
            return {Shown::Spin, !runs.IsInFreeSpins()};
        // The free spins' award, a retrigger and their total leave the spin button in its place, disabled.
        case WinPopupType::FreeSpinsAward:
        case WinPopupType::Retrigger:
        case WinPopupType::FreeSpinsTotal: return {Shown::Spin, false};
        default: return {Shown::Nothing};
        }
    if (awaitingNudge)
        return runs.IsAutoPlaying() ? Slot::ControlState{Shown::AutoPlayStop, true} : Slot::ControlState{};
    if (isNudging) return {Shown::Spin, false};
    // A run that reached a trigger still shows its stop, unusable, while the trigger's cells are shown; the award ends
    // it.
    if (isHighlightingTrigger && inAutoPlayRun) return {Shown::AutoPlayStop, false};
    // Free spins cannot be stopped: their spin button stands in its place, disabled, as they turn and between them.
    if (runs.IsInFreeSpins() && !runs.IsAutoPlaying()) return {Shown::Spin, false};
    return Slot::GameManager::Controls();
}

double GameManager::DisplayBalance() const { return frozenBalance.value_or(wallet.Balance()); }

// A free-spins trigger goes straight on to its award, with no big win, whatever it won.
bool GameManager::TriggersFreeSpins() const {
    return LastResult() && LastResult()->freeSpinData.isTriggered && !runs.IsInFreeSpins();
}

// The last free spin goes straight on to the total: its win is shown, but its lines only when it is a big one. A
// free-spins trigger shows its lines with the trigger itself.
bool GameManager::ShowsWinLines(const Slot::SpinResult& result) const {
    if (result.freeSpinData.isTriggered && !runs.IsInFreeSpins()) return false;
    return !(runs.IsInFreeSpins() && result.freeSpinData.isRoundOver &&
             !winCelebration.IsBigWin(winCelebration.WinOf(result)));
}

double GameManager::ShownWin(const Slot::SpinResult& result) const {
    if (runs.IsInFreeSpins()) return result.freeSpinData.totalRoundWin;
    return std::max(result.winAmount - result.heldBack, 0.0);
}

WinShow GameManager::ShowFor(const Slot::SpinResult& result) const {
    WinShow show = Slot::GameManager::ShowFor(result);
    // A win of the big-win size sounds like one from its first phase on.
    if (ReachesMultiple(result.winAmount, BigWinMultiplierThreshold, GetTotalPay())) show.phaseOneCue = "win-big";
    // Autoplay writes no amount over the reels: its wins are summed up once it ends.
    show.showsTotal = !runs.IsAutoPlaying();
    return show;
}

Routine GameManager::PresentResult() {
    if (zuno.awaitingNudge && runs.IsInFreeSpins()) {
        Log::Warning("[ZUNO] Server sent awaitingNudge during free games - ignored");
    } else if (zuno.awaitingNudge) {
        co_await PlayNudgeRound();
        // A failed nudge leaves the offered result to be settled as it stands.
        if (zuno.awaitingNudge) co_return;
    }
    landedLines = LastResult()->winLines;
    holdsBottomWin = ShowsBottomWin() && winCelebration.IsBigWin(winCelebration.WinOf(*LastResult()));
    co_await Slot::GameManager::PresentResult();
    holdsBottomWin = false;
    if (pendingBottomWin) StartBottomCountUp(*std::exchange(pendingBottomWin, std::nullopt));
    if (zuno.jackpot && zuno.jackpot->triggered) {
        co_await popups->ShowJackpot(zuno.jackpot->tier, zuno.jackpot->amount);
    }
    if (runs.IsInFreeSpins() && zuno.isFreeSpin && zuno.freeSpinsAwarded > 0) {
        // A retrigger highlights nothing: its popup tells of it. The count, which the answer already holds, is shown
        // again as the retrigger is told. An answer that names no count (below 0) left the count before it, to which
        // the retrigger adds its spins; they stand as the round settles, so that the spins won are played.
        if (int& named = lastResult->freeSpinData.spinsRemaining; named < 0)
            named = freeSpins.remaining = freeSpins.remaining + zuno.freeSpinsAwarded;
        freeSpinPresenter->ShowCount(runs.FreeSpinCounts().used, runs.FreeSpinCounts().total);
        co_await popups->ShowRetrigger();
    }
}

void GameManager::OnRoundEnded(const Slot::SpinResult& result) {
    if (inAutoPlayRun && !runs.IsInFreeSpins()) autoPlayWinTotal += std::max(result.winAmount, 0.0);
}

Task<bool> GameManager::PrepareNextRound(Slot::SpinResult finished) {
    const bool goesOn = co_await Slot::GameManager::PrepareNextRound(std::move(finished));
    // Run out, stopped by the player or handed over to free spins: the run is over.
    if (inAutoPlayRun && !runs.IsAutoPlaying()) {
        inAutoPlayRun = false;
        if (!runs.IsInFreeSpins()) ShowAutoPlayTotal();
        autoPlayWinTotal = 0;
    }
    co_return goesOn;
}

void GameManager::ShowAutoPlayTotal() {
    const double total = std::exchange(autoPlayWinTotal, 0);
    if (total <= 0) return;
    ResetWinDisplay();
    AnimateWinUpdate(total);
}

// Autoplay and free spins show nothing per spin: their wins are counted up as one amount when they end. Resumed free
// spins that came back with their total so far keep it current rather than leave the entry's figure standing.
void GameManager::ShowWinReadout(const Slot::SpinResult& result) {
    if (ShowsBottomWin()) ShowBottomWin(ShownWin(result));
    else if (runs.IsInFreeSpins() && showsFreeSpinsTotal) client.ui->UpdateWinDisplay(ShownWin(result));
}

void GameManager::ShowBottomWin(double target) {
    if (holdsBottomWin) pendingBottomWin = target;
    else StartBottomCountUp(target);
}

void GameManager::StartBottomCountUp(double target) {
    if (bottomWinCount.IsActive() && std::abs(winTweenTarget - target) < 0.001) return;
    AnimateWinUpdate(target);
}

void GameManager::AnimateWinUpdate(double target) {
    winTweenTarget = target;
    KillBottomCount();
    const double from = client.ui->ShownWin();
    if (BottomWinCountUpSeconds <= 0 || target <= from) return client.ui->UpdateWinDisplay(target);
    client.audio->Play("count");
    bottomWinCount = Tweens::Number(this, from, target, BottomWinCountUpSeconds, [ui = client.ui](double amount) {
                         ui->UpdateWinDisplay(amount);
                     }).OnComplete([this, target] {
        client.ui->UpdateWinDisplay(target);
        client.audio->Stop("count");
        client.audio->Play("count-end");
    });
}

void GameManager::KillBottomCount() {
    if (bottomWinCount.IsActive()) client.audio->Stop("count");
    bottomWinCount.Kill();
}

void GameManager::ResetWinDisplay() {
    pendingBottomWin.reset();
    KillBottomCount();
    client.ui->UpdateWinDisplay(0);
}

void GameManager::ExecuteNudge(int reel, std::string direction) {
    if (!awaitingNudge || chosenNudge) return;
    chosenNudge = NudgeMove{reel, std::move(direction)};
}

void GameManager::Update() { LockMenuForNudge(); }

void GameManager::LockMenuForNudge() const {
    client.ui->hud.settingsOpenButton.SetInteractable(!awaitingNudge && !isNudging);
}

Routine GameManager::PlayNudgeRound() {
    awaitingNudge = true;
    chosenNudge.reset();
    client.ui->panels->CloseSettingsPanelImmediate();
    client.ui->panels->CloseAutoPlayPanelImmediate();
    LockMenuForNudge();
    // Spins and bet changes wait; a lost link ends the round.
    turns.SetState(Slot::GameState::Stopping);
    nudges->EnableNudgeMode(zuno.nudgeOptions);
    co_await WaitUntil([this] { return chosenNudge.has_value() || !awaitingNudge; });
    // Failed while offered: the offered result is settled as it stands.
    if (!chosenNudge) co_return;
    const NudgeMove move = *chosenNudge;
    awaitingNudge = false;
    isNudging = true;
    nudgedReelIndex = move.reel;
    nudges->DisableAllButtons();
    Log::Info("[SocketIO] Sending Nudge request: reel={0}, direction={1}", move.reel, move.direction);
    const Matrix& shown = zunoReels->DisplayMatrix();
    const std::vector<int> before =
        move.reel >= 0 && move.reel < int(shown.size()) ? shown[move.reel] : std::vector<int>{};
    Answer<Json> answer =
        client.session->Request<Json>("BONUS", {{"Event", "nudge"}, {"reel", move.reel}, {"direction", move.direction}},
                                      {.ids = {"ResultData", "NudgeData"}, .acceptsRefusal = true});
    RoutineHandle slide = StartRoutine(zunoReels->AnimateReelNudge(move.reel, move.direction));
    const double tapped = Clock::Time();
    std::optional<Json> reply;
    bool failed = false, isRead = false;
    linkFailed = false;
    co_await WaitUntil([&] {
        if (!isRead && answer.IsSettled()) {
            isRead = true;
            if (answer.HasFailed()) failed = true;
            // A refused or unreadable answer, or one that offers a nudge again, is not taken; the time-out ends the
            // round and puts the reel back.
            else if (Json message = answer.Take(); !message["success"].AsBool())
                Log::Error("[SocketIO] Spin failed or response was null");
            else if (!OffersNudge(message) && IsReadableAnswer(message)) reply = std::move(message);
        }
        if (!reply && (linkFailed || Clock::Time() - tapped >= NudgeTimeout)) failed = true;
        return failed || (reply && !slide.IsRunning());
    });
    isNudging = false;
    if (failed) {
        slide.Stop();
        HandleNudgeFailure("Nudge failed. Please try again.");
        co_return;
    }
    HoldResult(*reply);
    const Matrix& after = lastResult->resultMatrix;
    if (move.reel >= 0 && move.reel < int(after.size())) zunoReels->SnapNudgedReel(move.reel, after[move.reel]);
    zunoReels->UpdateMatrixAfterNudge(after);
    std::vector<std::string> centre;
    for (const std::vector<int>& reel : after) centre.push_back(reel.size() > 1 ? std::to_string(reel[1]) : "?");
    Log::Info("[ZUNO Nudge] reel={0} dir={1} before=[{2}] after=[{3}] center=[{4}] win={5}", move.reel, move.direction,
              before.empty() ? "?" : Joined(before),
              move.reel >= 0 && move.reel < int(after.size()) ? Joined(after[move.reel]) : "?", fmt::join(centre, ","),
              lastResult->winAmount);
    nudgedReelIndex = -1;
    turns.SetState(Slot::GameState::Idle);
}

bool GameManager::IsReadableAnswer(const Json& message) const {
    try {
        ZunoResult extra;
        const Slot::SpinResult read = InitDataConverter::ConvertServerResponseToSpinResult(
            ReadMessage<ServerSpinResponse>(message), wallet.Balance(), gameConfig, extra);
        turns.ExpectWhole(read.resultMatrix);
        return true;
    } catch (const std::exception& failure) {
        Log::Error("[SocketIO] Result parse failed: {0}", failure.what());
        return false;
    }
}

void GameManager::HandleNudgeFailure(const std::string& message) {
    AbandonNudge();
    runs.StopAutoPlay();
    turns.SetState(Slot::GameState::Idle);
    client.popups->ShowErrorPopup("Server Error", message, false);
}

void GameManager::OnDisconnected() {
    ClearFreeSpinStart();
    inAutoPlayRun = false;
    autoPlayWinTotal = 0;
    AbandonNudge();
    Slot::GameManager::OnDisconnected();
    // Nothing can land a spin now: its loop and the count's stop, and the board stands still, sharp.
    client.audio->Stop("count");
    zunoReels->ResetSpinVisuals();
}

void GameManager::AbandonNudge() {
    if (nudgedReelIndex >= 0) zunoReels->ResetReelPosition(nudgedReelIndex);
    nudgedReelIndex = -1;
    awaitingNudge = isNudging = false;
    chosenNudge.reset();
    nudges->DisableAllButtons();
}

void GameManager::ClearFreeSpinStart() {
    if (!start.IsAwaiting()) return;
    resumeStart.Stop();
    start.Reset();
}

void GameManager::EndFailedRound(const RoundFailure& failure) {
    inAutoPlayRun = isHighlightingTrigger = false;
    autoPlayWinTotal = 0;
    AbandonNudge();
    Slot::GameManager::EndFailedRound(failure);
}

Routine GameManager::PlayFreeSpinsTrigger(int spins) {
    frozenBalance = wallet.Balance();
    wallet.SetBalance(wallet.Balance());
    client.audio->Play("free-games-trigger");
    // A trigger that won shows its lines' cells once under this sound alone; without a win of their own, the scatters
    // play their frames four times over, unboxed.
    if (!std::ranges::all_of(landedLines, [](const WinLine& line) { return line.positions.empty(); }))
        zunoReels->ShowTriggerWin(landedLines, runs.IsAutoPlaying());
    else if (gameConfig.scatterSymbolId >= 0) zunoReels->Wins().AnimateAll(gameConfig.scatterSymbolId, 4);
    isHighlightingTrigger = true;
    co_await Wait(TriggerHighlightSeconds);
    isHighlightingTrigger = false;
    client.audio->Play("free-spins-music");
    co_await popups->ShowFreeSpinsAward(spins);
    zunoReels->Wins().KillWinTweens();
    zunoReels->ShowFullBoard(true);
    // The free spins' board plays without the logo; it is back with the base game's board.
    client.logo->SetActive(false);
    client.audio->Play("grid-open");
}

Routine GameManager::PlayFreeSpinsEnd(double total) {
    // The base game's music is back as the free spins end, under their total.
    client.audio->Stop("free-spins-music");
    client.audio->Play("music");
    co_await popups->ShowFreeSpinsTotal(total);
    showsFreeSpinsTotal = false;
    frozenBalance.reset();
    wallet.SetBalance(wallet.Balance());
    zunoReels->ShowFullBoard(false);
    client.audio->Play("grid-close");
    client.logo->SetActive(true);
    ResetWinDisplay();
    if (total > 0) AnimateWinUpdate(total);
}

FreeSpinScreens::FreeSpinScreens(GameManager& game, Node& board) : game(game) {
    const Color light = Assets::GetColor("accent");
    banner = Panel(board, "FreeSpinBanner",
                   {.at = {0, 392},
                    .size = {520, 64},
                    .fill = Gradient::Vertical(Assets::GetColor("primary"), Assets::GetColor("dark")),
                    .radius = 32,
                    .border = Gradient::Vertical(Lighter(light, 0.5f), light),
                    .borderWidth = 4});
    // The words stand on the pill; the count beside them is written in the game's digits.
    Title(*banner, "Caption",
          {.at = {-60, 0}, .size = {340, 56}, .text = "FREE SPINS LEFT", .fontSize = 34, .color = light});
    count =
        SpriteDigits(Title(*banner, "FreeSpinCount", {.at = {185, 0}, .size = {120, 52}, .fontSize = 44}), "digits");
    banner->SetActive(false);
}

// The round shows the count of the award as the announcement ends.
Routine FreeSpinScreens::Announce(int spins) { co_await game->PlayFreeSpinsTrigger(spins); }

// Every update of the count ticks, also one that leaves the number as it was.
void FreeSpinScreens::ShowCount(int, int) {
    banner->SetActive(true);
    // A pill over the frame's top edge, drawn above the frame.
    banner->SetAsLastSibling();
    game->Audio().Play("free-spin-tick");
    count.SetText(std::to_string(game->CountShown()));
}

// The count left stays on its pill under the total, and goes with it once the total is taken.
Routine FreeSpinScreens::Conclude(double totalWin, int) {
    co_await game->PlayFreeSpinsEnd(totalWin);
    banner->SetActive(false);
}

} // namespace Platform::Games::SL_ZUNO
