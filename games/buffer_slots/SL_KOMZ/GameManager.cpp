#include "GameManager.h"

#include "kit/buffer_reels/BufferRowGame.h"

namespace Platform::Games::SL_KOMZ {
namespace {

Slot::RoundOptions Rules() {
    Slot::RoundOptions rules = BufferRowRules(BigWinMultiplierThreshold);
    rules.spinLine = spinRequestLine;
    rules.stopsInFreeSpins = true;
    // A free game asks for the next once its own hold is over: the pause before the next round is autoplay's alone.
    rules.pausesBetweenFreeSpins = false;
    // The answer's balance replaces one pushed while the reels turn.
    rules.endsOnAnswerBalance = true;
    return rules;
}

} // namespace

GameManager::GameManager(const Slot::Client& client, BufferReels& reels, const FeatureViews& views,
                         BufferRow::Paytable paytable)
    : BufferRowGameManager(client, reels, *views.bigWin, Rules()), buffer(reels), views(views),
      paytable(std::move(paytable)), start(client, "FreeGamesStart", "START", "spin-button") {
    start.onPressed.Add(this, [this] { isPlayingFreeGames = true; });
    client.popups->ShowLoadingOnExit(*client.session);
}

Slot::GameInit GameManager::ReadInit(const Json& message) {
    const auto init = ReadMessage<InitData>(message);
    InitDataConverter::Config config = InitDataConverter::ConvertToGameConfig(init);
    features = config.features;
    buffer->SetFillerRules({.wildSymbolId = config.game.wildSymbolId,
                            .mainGameWildReels = features.wildMainGameReels,
                            .freeGameWildReels = features.wildFreeGameReels,
                            .freeGamesExcluded = features.freeGamesExcludedSymbolIds});
    buffer->SetAnticipation({.symbolId = features.freeSpinsSymbolId, .minTrigger = features.freeSpinsMinTrigger});
    buffer->Wins().SetPaylines(config.game.paylines);
    const double balance = init.player ? init.player->balance.value_or(0) : 0;
    return {std::move(config.game), balance, init.jackpotData.values};
}

void GameManager::OnInitialized() {
    const std::string ways = std::to_string(gameConfig.paylineCount);
    client.ui->UpdateLineCount(ways, ways);
    buffer->Wins().isScatter = [config = gameConfig](int id) {
        const Slot::SymbolInfo* symbol = config.FindSymbol(id);
        return symbol && symbol->isScatter;
    };
    if (runs.IsInFreeSpins()) return;
    views.freeGames->ResetToBaseGame();
    views.popups->HideImmediate();
    views.frames->ResetAll();
    buffer->useFreeGamesFiller = false;
}

void GameManager::OnBetChanged() { paytable.UpdateGameRulesDynamicTexts(gameConfig, wallet.BetAmount()); }

Slot::CardContent GameManager::DescribeSymbol(int symbolId) const {
    return BufferRow::SymbolCard(gameConfig, symbolId, wallet.BetAmount(),
                                 {.scatter = "3 or more Bonus symbols trigger Free Games.",
                                  .wild = "Substitutes for other symbols to complete winning combinations.",
                                  .lines = {.pattern = "<color=#FFC700>X{0}</color>   {1}", .listsZeroPays = true}});
}

Slot::SpinResult GameManager::ReadResult(const Json& message) {
    Outcome outcome = InitDataConverter::ConvertServerResponseToSpinResult(ReadMessage<ServerSpinResponse>(message),
                                                                           wallet.Balance(), gameConfig);
    block = outcome.freeGames;
    Slot::FreeSpinData& counts = outcome.spin.freeSpinData;
    if (runs.IsInFreeSpins()) {
        // The chain goes on while the server says so; a result without its block ends it.
        counts.isRoundOver = !block || block->isCompleted || !block->inFreeGames;
        counts.spinsRemaining = counts.isRoundOver ? 0 : std::max(block->remaining, 1);
        counts.totalRoundWin = block ? block->totalWin : freeSpinsRoundWin;
    } else if (block && block->triggered) {
        counts.isTriggered = true;
        counts.spinsAwarded = std::max(block->totalAwarded, 0);
        counts.spinsRemaining = std::max(block->remaining, 0);
    }
    return outcome.spin;
}

Answer<Json> GameManager::StartSpin() {
    winCount.Kill();
    buffer->startsTogether = runs.IsInFreeSpins();
    if (runs.IsInFreeSpins()) {
        views.freeGames->ShowRemaining(freeGamesShownRemaining);
        views.frames->HideHitAmounts();
    }
    return Slot::GameManager::StartSpin();
}

double GameManager::ShownWin(const Slot::SpinResult& result) const {
    if (runs.IsInFreeSpins() || balanceHeld) return freeSpinsRoundWin;
    // The spin that triggers the free games never shows its wins.
    if (result.freeSpinData.isTriggered) return 0;
    return Slot::GameManager::ShownWin(result);
}

Slot::ControlState GameManager::Controls() const {
    using Shown = Slot::ControlState::Shown;
    if (views.bigWin->IsSpecialWinActive() || start.IsAwaiting()) return {Shown::Nothing};
    // From the trigger to the start press, and over the end, the spin button keeps its place, unusable.
    if (balanceHeld && !isPlayingFreeGames) return {Shown::Spin, false};
    return Slot::GameManager::Controls();
}

Routine GameManager::PresentResult() {
    if (runs.IsInFreeSpins()) {
        co_await PlayFreeGame();
        co_return;
    }
    if (block && block->triggered) {
        // The trigger takes the result over: its wins are never shown, and the balance is the server's from here on.
        // The menu stays shut until the free games are over and the base game is back.
        LockFeatureButtons(true);
        award = block;
        triggerMatrix = lastResult->resultMatrix;
        wallet.SetBalance(lastResult->balance);
        heldBalance = lastResult->balance;
        balanceHeld = true;
        wallet.SetBalance(lastResult->balance);
        co_return;
    }
    co_await Slot::GameManager::PresentResult();
}

void GameManager::CountWinDisplay(double from, double to, float seconds) {
    winCount.Kill();
    winCount = Tweens::Number(this, from, to, seconds, [this](double shown) { client.ui->UpdateWinDisplay(shown); })
                   .SetEase(Ease::Linear)
                   .OnComplete([this, to] { client.ui->UpdateWinDisplay(to); });
}

} // namespace Platform::Games::SL_KOMZ
