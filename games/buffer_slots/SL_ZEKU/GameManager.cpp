#include "GameManager.h"

#include "kit/buffer_reels/BufferRowGame.h"

namespace Platform::Games::SL_ZEKU {
namespace {

const auto info =
    Reflect<GameManager>("Platform.Games.SL_ZEKU", "GameManager").Field("PlayingCells", &GameManager::PlayingCells);

constexpr float scatterCelebration = 3.5f;
constexpr int scatterTriggerLoops = 2;
constexpr float firstFreeSpinDelay = 0.5f;

Slot::RoundOptions Rules() {
    Slot::RoundOptions rules = BufferRowRules(BigWinMultiplierThreshold);
    rules.spinLine = spinRequestLine;
    rules.nextFreeSpinDelay = 0.3f;
    // The answer's balance replaces one pushed while the reels turn.
    rules.endsOnAnswerBalance = true;
    // A balance pushed while the wheel holds its prize shows without the prize until the wheel has landed.
    rules.pushKeepsCashHeld = true;
    // The wheel holds its prize from the reels' landing: a balance pushed while they still turn shows whole.
    rules.holdsCashFromLanding = true;
    return rules;
}

} // namespace

GameManager::GameManager(const Slot::Client& client, SlotView& reels, const FeatureViews& views,
                         BufferRow::Paytable paytable)
    : BufferRowGameManager(client, reels, *views.bigWin, Rules()), slotView(reels), views(views),
      paytable(std::move(paytable)), wheelStart(client, "GenieWheelStart", "START", "spin-button"),
      winnerTake(client, "WinnerTake", "TAKE", "spin-button") {
    // The take stays, unusable, while the panel closes.
    winnerTake.staysOnPress = true;
    client.popups->ShowLoadingOnExit(*client.session);
}

Slot::GameInit GameManager::ReadInit(const Json& message) {
    const auto init = ReadMessage<InitData>(message);
    InitDataConverter::Config config = InitDataConverter::ConvertToGameConfig(init);
    wheelSlices = std::move(config.wheelSlices);
    slotView->wildSymbolId = slotView->Wins().wildSymbolId = config.game.wildSymbolId;
    slotView->SetAnticipation({.symbolId = config.game.scatterSymbolId, .minTrigger = 3});
    const double balance = init.player ? init.player->balance.value_or(0) : 0;
    return {std::move(config.game), balance, init.jackpotData.values};
}

void GameManager::OnInitialized() {
    // A count of none leaves the readout as it stands.
    if (gameConfig.paylineCount >= 1) {
        const std::string ways = std::to_string(gameConfig.paylineCount);
        client.ui->UpdateLineCount(ways, ways);
    }
    slotView->Wins().isScatter = [config = gameConfig](int id) {
        const Slot::SymbolInfo* symbol = config.FindSymbol(id);
        return symbol && symbol->isScatter;
    };
    views.wheel->SetSlices(wheelSlices, GetTotalPay());
}

void GameManager::OnBetChanged() {
    paytable.UpdateGameRulesDynamicTexts(gameConfig, wallet.BetAmount());
    views.wheel->WriteLabels(GetTotalPay());
}

Slot::CardContent GameManager::DescribeSymbol(int symbolId) const {
    return BufferRow::SymbolCard(gameConfig, symbolId, wallet.BetAmount(),
                                 {.scatter = "3 or more Bonus symbols trigger Free Games.",
                                  .wild = "Substitutes for other symbols to complete winning combinations.",
                                  .lines = {.pattern = "<color=#FFC700>X{0}</color>   {1}", .listsZeroPays = true}});
}

Slot::SpinResult GameManager::ReadResult(const Json& message) {
    pending = InitDataConverter::ConvertServerResponseToSpinResult(ReadMessage<ServerSpinResponse>(message),
                                                                   wallet.Balance(), gameConfig);
    Slot::SpinResult spin = pending.spin;
    Slot::FreeSpinData& counts = spin.freeSpinData;
    if (runs.IsInFreeSpins()) {
        const Slot::FreeSpins& now = runs.FreeSpinCounts();
        const FreeGameData& games = pending.freeGame;
        counts.spinsUsed = now.used + 1;
        counts.spinsRemaining = games.isPresent ? std::max(games.spinsRemaining, 0) : std::max(now.remaining - 1, 0);
        counts.spinsAwarded = counts.spinsUsed + counts.spinsRemaining;
        counts.totalRoundWin = games.isPresent ? games.roundWin : spin.grandTotalWin;
        counts.isRoundOver = counts.spinsRemaining <= 0;
        retriggerPending = games.isPresent && games.spinsAwarded;
    } else if (pending.genieWheel.triggered) {
        spin.hasFeature = true;
        // Whatever the wedge, its cash stays out of the balance until the wheel has landed.
        spin.heldBack = pending.genieWheel.winAmount;
    }
    return spin;
}

void GameManager::OnResultArrived() { slotView->landedGenieMultipliers = pending.genieMultipliers; }

void GameManager::OnRoundEnded(const Slot::SpinResult&) { releasedWheelPrize.reset(); }

double GameManager::ShownWin(const Slot::SpinResult& result) const {
    if (releasedWheelPrize) return *releasedWheelPrize;
    // While the wheel's prize is held, only the ways win shows.
    if (isInGenieWheel) return pending.waysWinAmount;
    return Slot::GameManager::ShownWin(result);
}

Slot::ControlState GameManager::Controls() const {
    using Shown = Slot::ControlState::Shown;
    if (views.bigWin->IsSpecialWinActive()) return {Shown::Nothing};
    // Free games are not stopped: the spin button keeps its place, unusable, from their start through every free spin.
    if (runs.IsInFreeSpins() && !runs.IsAutoPlaying()) return {Shown::Spin, false};
    // The wheel's start and the winner's take stand in the spin button's place; around them, from the wheel's trigger
    // until its cash has landed and through the winner's count, the spin button shows, unusable.
    if (wheelStart.IsAwaiting() || isWinnerTakeShown) return {Shown::Nothing};
    if (isInGenieWheel || winnerTake.IsAwaiting()) return {Shown::Spin, false};
    return Slot::GameManager::Controls();
}

void GameManager::ShowFreeGamesCount(int played, int total) {
    // A retrigger shows its count after its celebration.
    if (!retriggerPending) views.freeGames->WriteCounter(total - played, total);
}

Routine GameManager::PresentResult() {
    if (pending.genieWheel.triggered && runs.IsInFreeSpins())
        Log::Warning("[GameManager] Genie Wheel triggered during free spins — not supported yet, presented as an "
                     "ordinary spin. See ToDo.md.");
    if (lastResult->hasFeature) {
        // The menu stays shut until the wheel's cash has landed, or the free games that it awards are over.
        LockFeatureButtons(true);
        isInGenieWheel = true;
        views.wheel->Freeze();
        wallet.SetBalance(lastResult->balance - wallet.HeldBack());
        client.ui->UpdateWinDisplay(ShownWin(*lastResult));
        co_return;
    }
    co_await Slot::GameManager::PresentResult();
    if (runs.IsInFreeSpins() && retriggerPending) co_await PlayRetriggerSequence();
}

Routine GameManager::PresentFeatures() {
    if (isInGenieWheel) co_await GenieWheelRoutine();
}

Routine GameManager::DelayBeforeNextRound() {
    if (std::exchange(freeSpinsJustStarted, false)) {
        // The next-spin wait of the free games makes up the rest.
        co_await Wait(firstFreeSpinDelay - options.nextFreeSpinDelay);
        co_return;
    }
    if (std::exchange(cashJustLanded, false)) co_return;
    co_await Slot::GameManager::DelayBeforeNextRound();
}

Routine GameManager::GenieWheelRoutine() {
    const GenieWheelData wheel = pending.genieWheel;
    client.audio->Play("scatter-trigger");
    slotView->Wins().CelebrateSymbolCells(gameConfig.scatterSymbolId, 0, true);
    co_await Wait(scatterCelebration);

    client.audio->Play("wheel-music");
    co_await views.wheel->PlayEntryTransition([this] { slotView->Wins().ClearWinPresentation(); });
    views.wheel->ShowAwaitingStart();
    co_await wheelStart.Await();

    co_await views.wheel->PlayUndimSweep();
    co_await views.wheel->SpinToSlice(wheel.sliceIndex);
    if (wheel.type == WheelSliceType::FreeGames) co_await FreeGamesLandingRoutine(wheel);
    else co_await CashLandingRoutine(wheel);
    isInGenieWheel = false;
}

Routine GameManager::CashLandingRoutine(GenieWheelData wheel) {
    co_await views.wheel->PlayDimTransition([this] {
        views.wheel->ResetStageToBase(false);
        client.audio->Play("music");
    });
    releasedWheelPrize = wheel.winAmount;
    cashJustLanded = true;
    // Released, the prize is no longer held: a balance pushed from here on shows whole.
    wallet.PayHeldBack(wallet.HeldBack());
    client.ui->UpdateWinDisplay(wheel.winAmount);
    if (wheel.winAmount > 0) co_await WinnerPanelRoutine(wheel.winAmount);
    LockFeatureButtons(false);
}

Routine GameManager::FreeGamesLandingRoutine(GenieWheelData wheel) {
    const int spins = pending.freeGame.isPresent ? pending.freeGame.spinsRemaining : wheel.freeGames;
    if (spins != wheel.freeGames)
        Log::Warning("[GameManager] Wheel awarded {0} free games but the round reports {1} remaining. The counter "
                     "follows the round.",
                     wheel.freeGames, spins);
    co_await views.freeGames->ShowCongratulations(wheel.freeGames);
    wallet.PayHeldBack(wallet.HeldBack());
    co_await views.wheel->PlayDimTransition([this, spins] {
        views.wheel->ResetStageToBase(true);
        StartFreeSpins(spins);
    });
}

void GameManager::StartFreeSpins(int spins) {
    spins = std::max(spins, 0);
    retriggerPending = false;
    // The round that the wheel ends goes on into the free games.
    lastResult->freeSpinData = {.spinsRemaining = spins, .isRoundOver = spins == 0};
    runs.AwardFreeSpins(spins);
    views.freeGames->ShowCounter(spins, spins);
    freeSpinsJustStarted = true;
}

Routine GameManager::PlayRetriggerSequence() {
    retriggerPending = false;
    client.audio->Play("scatter-trigger");
    slotView->Wins().CelebrateSymbolCells(gameConfig.scatterSymbolId, scatterTriggerLoops, false);
    co_await Wait(scatterCelebration);
    views.freeGames->UpdateCounter(runs.FreeSpinCounts().remaining, runs.FreeSpinCounts().total);
}

Routine GameManager::WinnerPanelRoutine(double amount) {
    winnerTake.Expect();
    co_await views.wheel->ShowWinner(amount);
    isWinnerTakeShown = true;
    co_await winnerTake.Await();
    co_await views.wheel->CloseWinner();
    winnerTake.Reset();
    isWinnerTakeShown = false;
}

Routine GameManager::ConcludeFreeGames(double roundWin, int) {
    co_await WinnerPanelRoutine(roundWin);
    co_await views.wheel->PlayDimTransition([this] {
        views.wheel->SetFeatureBackground(false);
        views.freeGames->HideCounter();
        client.audio->Play("music");
    });
    LockFeatureButtons(false);
    // The base game comes back with its win cleared: the free games' total has been taken on the winner panel.
    client.ui->UpdateWinDisplay(0);
}

} // namespace Platform::Games::SL_ZEKU
