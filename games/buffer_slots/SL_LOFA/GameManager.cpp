#include "GameManager.h"

#include "kit/buffer_reels/BufferRowGame.h"

namespace Platform::Games::SL_LOFA {
namespace {

const auto info =
    Reflect<GameManager>("Platform.Games.SL_LOFA", "GameManager").Field("WinLineSymbols", &GameManager::WinLineSymbols);

constexpr float triggerBoxesHold = 1.5f;
constexpr float sandbellRevealHold = 2;
constexpr float totalWinStayHold = 1.5f;
constexpr float featureGap = 1;
constexpr float respinDuration = 2.4f;
constexpr float quickRespinDuration = 0.3f;

Slot::RoundOptions Rules() {
    return {.stake = Slot::Stake::BetTimesLines,
            .fallbackLineCount = InitDataConverter::FallbackLineCount,
            .spinLine = spinRequestLine,
            .quickSpinCycleDuration = 0.1f,
            .readsSpeedOnce = true,
            .winNeedsLines = true,
            .ratioBase = Slot::RatioBase::Stake,
            // It has no big-win popup.
            .WinThreshold = std::numeric_limits<double>::infinity(),
            .bigWinCue = "",
            // The answer's balance replaces one pushed while the reels turn.
            .endsOnAnswerBalance = true,
            .autoPlayCounted = Slot::CountedAt::End,
            .stopsInFreeSpins = true,
            .firstFreeSpinDelay = 0,
            .nextFreeSpinDelay = 0.3f,
            .clearsWinAfterFreeSpins = false};
}

} // namespace

GameManager::GameManager(const Slot::Client& client, SlotView& reels, Slot::WinPopup& none, const FeatureViews& views,
                         BufferRow::Paytable paytable)
    : BufferRowGameManager(client, reels, none, Rules()), buffer(reels), views(views), paytable(std::move(paytable)) {
    // Leaving shows the loading popup for the half second before the lobby takes over.
    client.popups->ShowLoadingOn(client.session->onClosing);
    reels.Wins().fallbackTotal = [this] { return lastResult ? lastResult->winAmount : 0.0; };
}

std::string GameManager::WinLineSymbols() const {
    if (!lastResult) return "";
    std::string symbols;
    for (const WinLine& line : lastResult->winLines)
        symbols += (symbols.empty() ? "" : ",") + std::to_string(line.symbolId);
    return symbols;
}

Slot::GameInit GameManager::ReadInit(const Json& message) {
    const auto init = ReadMessage<InitData>(message);
    InitDataConverter::Config config = InitDataConverter::ConvertToGameConfig(init);
    features = config.features;
    buffer->features = features;
    buffer->Wins().SetPaylines(config.game.paylines);
    const double balance = init.player ? init.player->balance.value_or(0) : 0;
    return {std::move(config.game), balance, init.jackpotData.values};
}

void GameManager::OnInitialized() {
    const std::string lines = std::to_string(gameConfig.paylineCount);
    client.ui->UpdateLineCount(lines, lines);
    if (runs.IsInFreeSpins()) return;
    views.freeSpins->ResetToBaseGame();
    views.popups->HideImmediate();
    views.bells->HideImmediate();
    views.balls->ResetToBaseGame();
}

void GameManager::OnBetChanged() { paytable.UpdateGameRulesDynamicTexts(gameConfig, wallet.BetAmount()); }

Slot::CardContent GameManager::DescribeSymbol(int symbolId) const {
    return SetupCardContent(symbolId, gameConfig, wallet.BetAmount());
}

Slot::SpinResult GameManager::ReadResult(const Json& message) {
    pending = InitDataConverter::ConvertServerResponseToSpinResult(ReadMessage<ServerSpinResponse>(message),
                                                                   wallet.Balance(), gameConfig);
    Slot::SpinResult spin = pending.spin;
    Slot::FreeSpinData& counts = spin.freeSpinData;
    const std::optional<FreeSpinsBlock>& block = pending.freeSpins;
    pickRound = false;
    picksDone = false;
    if (runs.IsInFreeSpins()) {
        if (!block) Log::Error("[GameManager] A free spin's result carried no freeSpins block — ending the round.");
        counts.spinsRemaining = block ? std::max(block->spinsRemaining, 0) : 0;
        counts.spinsUsed =
            block ? std::max(block->totalSpins - block->spinsRemaining, 0) : runs.FreeSpinCounts().used + 1;
        // A retrigger shows its new total after its announcement.
        counts.spinsAwarded = block && !block->triggered ? block->totalSpins : 0;
        counts.totalRoundWin = block ? block->totalWinCash : 0;
        counts.isRoundOver = counts.spinsRemaining <= 0;
    } else {
        // Free spins start only from a block that awards them and is not already under way.
        counts.isTriggered = block && block->triggered && !block->active;
        counts.spinsAwarded = counts.isTriggered ? block->totalSpins : 0;
        counts.spinsRemaining = counts.isTriggered ? block->spinsRemaining : 0;
        spin.hasFeature = pending.bell || pending.ball;
        pickRound = spin.hasFeature;
        pickPaidSoFar = 0;
        // The picks' prizes reach the balance as they are paid.
        if (spin.hasFeature)
            spin.heldBack = (pending.bell ? pending.bell->winInCash : 0) + (pending.ball ? pending.ball->winInCash : 0);
    }
    if (runs.IsInFreeSpins()) spin.hasFeature = pending.bell || pending.ball;
    return spin;
}

Answer<Json> GameManager::StartSpin() {
    views.bells->HideImmediate();
    BlockSymbolTaps(false);
    // A base spin is never part of a feature, not even after one that failed.
    if (!runs.IsInFreeSpins()) LockFeatureButtons(false);
    return Slot::GameManager::StartSpin();
}

Slot::ControlState GameManager::Controls() const {
    using Shown = Slot::ControlState::Shown;
    if (respinInProgress && !respinUnderAutoPlay) return {Shown::Stop, !respinStopAsked};
    return Slot::GameManager::Controls();
}

void GameManager::RequestStop() {
    if (!respinInProgress) return Slot::GameManager::RequestStop();
    respinStopAsked = true;
    buffer->StopRespin();
}

Routine GameManager::LandReels(Matrix matrix) {
    const std::optional<RespinData> respin = pending.respin;
    if (!respin || !InitDataConverter::IsRespinFeature(respin->featureName) ||
        int(respin->originalMatrix.size()) != gameConfig.reelCount) {
        co_await Slot::GameManager::LandReels(std::move(matrix));
        co_return;
    }
    // The respin of a round that runs by itself lands as the reels did: quick after a stop press or at the quick speed.
    const bool stoppedQuick = IsStopRequested() || turns.Speed() == Slot::SpinSpeed::QuickSpin;
    co_await Slot::GameManager::LandReels(respin->originalMatrix);
    co_await PlayMysteryRespin(*respin, std::move(matrix), stoppedQuick);
}

Routine GameManager::PlayMysteryRespin(RespinData respin, Matrix final, bool stoppedQuick) {
    bool quick = turns.Speed() == Slot::SpinSpeed::QuickSpin;
    co_await views.popups->ShowMysteryRespin();
    client.audio->Stop("mystery-respin");
    // The player starts it, unless the rounds run by themselves.
    if (!runs.IsAutoPlaying() && !runs.IsInFreeSpins()) co_await buttons.WaitForPress();
    else quick = stoppedQuick;
    const int reel = std::clamp(respin.reelIndex, 0, gameConfig.reelCount - 1);
    respinInProgress = true;
    respinStopAsked = false;
    respinUnderAutoPlay = runs.IsAutoPlaying();
    co_await buffer->RespinReel(reel, final.at(reel), quick ? quickRespinDuration : respinDuration,
                                quick ? Landing::Quick : Landing::Normal);
    respinInProgress = false;
}

Routine GameManager::PresentResult() {
    const Slot::SpinResult& result = *lastResult;
    const bool trigger = result.freeSpinData.isTriggered;
    if (result.hasFeature || trigger) {
        // The feature sequence takes the round over: its line wins are not walked. Outside free spins the menu stays
        // shut until it ends, or until the free spins that it starts are over.
        if (!runs.IsInFreeSpins()) LockFeatureButtons(true);
        wallet.SetBalance(result.balance - wallet.HeldBack());
        client.ui->UpdateBalanceDisplay(DisplayBalance());
        client.ui->UpdateWinDisplay(ShownWin(result));
        co_return;
    }
    co_await Slot::GameManager::PresentResult();
    if (runs.IsInFreeSpins() && pending.freeSpins && pending.freeSpins->triggered) {
        const int added = pending.freeSpins->totalSpins - runs.FreeSpinCounts().total;
        co_await PlayRetrigger(added);
    }
}

Routine GameManager::PresentFeatures() {
    // Outside free spins the picks and their take press are the player's: autoplay is put aside with the round, and
    // its next round starts as they end; a trigger's free spins give it back as they end.
    if (!runs.IsInFreeSpins()) runs.SetAutoPlayAsideForFeature();
    if (pending.bell) co_await PlaySandbellPick(*pending.bell);
    if (pending.bell && pending.ball) {
        views.bells->HideImmediate();
        co_await Wait(featureGap);
    }
    if (pending.ball) co_await PlayBallGalePick(*pending.ball);
    if (pickRound) {
        // Once the picks are over, the win reads all that the spin paid, its line wins with them.
        picksDone = true;
        client.ui->UpdateWinDisplay(ShownWin(*lastResult));
    }
    if (lastResult->freeSpinData.isTriggered) co_await Wait(featureGap);
    if (runs.IsInFreeSpins() && pending.freeSpins && pending.freeSpins->triggered) {
        views.bells->HideImmediate();
        co_await PlayRetrigger(pending.freeSpins->totalSpins - runs.FreeSpinCounts().total);
    }
    if (!runs.IsInFreeSpins() && !lastResult->freeSpinData.isTriggered) LockFeatureButtons(false);
}

Routine GameManager::WaitForTake() {
    co_await buttons.WaitForPress();
    // The take sounds as the spin button's stop does.
    client.audio->Play("spin-button");
}

void GameManager::BlockSymbolTaps(bool blocked) {
    buffer->SetSymbolTapsBlocked(blocked);
    if (blocked) client.card->HideCard();
}

void GameManager::ShowPickPrize(double prize) {
    // In free spins the server's round win holds the prize.
    if (runs.IsInFreeSpins()) return;
    wallet.PayHeldBack(prize);
    pickPaidSoFar += prize;
    client.ui->UpdateWinDisplay(pickPaidSoFar);
}

double GameManager::ShownWin(const Slot::SpinResult& result) const {
    if (pickRound) return picksDone ? std::max(result.grandTotalWin, 0.0) : pickPaidSoFar;
    return Slot::GameManager::ShownWin(result);
}

Routine GameManager::PlaySandbellPick(SandbellPickData bell) {
    co_await views.popups->ShowSandbellPickAwarded();
    const std::vector<int>& cells = bell.cells;
    buffer->Wins().LoopCells(cells, true);
    BlockSymbolTaps(true);
    co_await views.bells->ShowPick(cells);
    BlockSymbolTaps(false);
    const int picked = views.bells->Picked() >= 0 || cells.empty() ? views.bells->Picked() : cells.front();
    // The bells' boxes play on through the reveal and the total, until the next feature or spin clears them.
    views.bells->Reveal(picked, bell);
    co_await Wait(sandbellRevealHold);
    co_await views.popups->ShowTotalWin(bell.winInCash);
    ShowPickPrize(bell.winInCash);
    co_await Wait(totalWinStayHold);
    co_await views.popups->HideTotalWin();
}

Routine GameManager::PlayBallGalePick(BallGalePickData ball) {
    buffer->Wins().LoopSymbolCells(features.ballSymbolId, true);
    BlockSymbolTaps(true);
    co_await Wait(triggerBoxesHold);
    co_await views.popups->ShowBallGalePickAwarded();
    // The gems' cells sink with the reels still boxed; the board, once it stands, clears them.
    co_await views.balls->EnterBonus(runs.IsInFreeSpins() ? views.freeSpins->Counter() : *client.logo);
    buffer->Wins().ClearWinPresentation();
    double runningTotal = 0;
    for (std::size_t index = 0; index < ball.picks.size(); ++index) {
        const ServerBallPick& pick = ball.picks[index];
        co_await views.balls->OpenPicking();
        if (!pick.isCollect) runningTotal += pick.multiplier;
        co_await views.balls->RevealGem(views.balls->Picked(), pick, runningTotal);
        if (pick.isEnd) break;
        if (index + 1 == ball.picks.size())
            Log::Warning("[GameManager] Ball Gale Pick: the picks ran out without one marked isEnd — ending here.");
    }
    views.balls->EndPicking();
    co_await views.popups->ShowTotalWin(ball.winInCash);
    co_await WaitForTake();
    co_await views.popups->HideTotalWin();
    co_await views.balls->ExitBonus();
    ShowPickPrize(ball.winInCash);
    BlockSymbolTaps(false);
}

Routine GameManager::PlayFreeSpinsTrigger() {
    const FreeSpinsBlock block = pending.freeSpins.value_or(FreeSpinsBlock{});
    buffer->Wins().LoopSymbolCells(features.freeSpinsSymbolId, true);
    co_await Wait(triggerBoxesHold);
    co_await views.popups->ShowFreeSpinsAwarded(block.totalSpins);
    balanceHeld = true;
    heldBalance = wallet.Balance();
    shownTotalSpins = block.totalSpins;
    // Behind the film the readout takes the free spins' win as the block gives it; the anchors' boxes play on until
    // the first free spin.
    co_await views.freeSpins->EnterRound(block.totalSpins - block.spinsRemaining, block.totalSpins,
                                         [this, block] { client.ui->UpdateWinDisplay(block.totalWinCash); });
    co_await buttons.WaitForPress();
}

Routine GameManager::PlayRetrigger(int added) {
    buffer->Wins().LoopSymbolCells(features.freeSpinsSymbolId, true);
    co_await Wait(triggerBoxesHold);
    co_await views.popups->ShowFreeSpinsAwarded(added >= 1 ? added : features.freeSpinsCount);
    // The remaining count is the server's from the next spin on; the total grows by the award.
    runs.AwardFreeSpins(std::max(added, 0));
}

Routine GameManager::ConcludeFreeGames(double totalWin, int) {
    co_await views.popups->ShowTotalWin(totalWin);
    co_await WaitForTake();
    // The total fades as the counter and the logo crossfade; the free spins are over once both are done.
    const RoutineHandle hiding = StartRoutine(views.popups->HideTotalWin());
    buffer->Wins().ClearWinPresentation();
    co_await views.freeSpins->ExitRound();
    co_await hiding;
    balanceHeld = false;
    client.ui->UpdateBalanceDisplay(DisplayBalance());
    // The base game's music once the way back is done, not as it begins.
    client.audio->Play("music");
    LockFeatureButtons(false);
}

} // namespace Platform::Games::SL_LOFA
