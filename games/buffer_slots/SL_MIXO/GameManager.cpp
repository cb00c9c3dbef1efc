#include "GameManager.h"

#include "FeatureMusic.h"
#include "kit/buffer_reels/BoardGrid.h"
#include "kit/buffer_reels/SymbolCard.h"

namespace Platform::Games::SL_MIXO {
namespace {

constexpr float scatterTriggerHold = 3.5f;
/// A retrigger's scatters play this many loops, then stand still.
constexpr int scatterTriggerLoops = 2;
constexpr int fallbackLines = 27;

Slot::RoundOptions Rules() {
    return {.stake = Slot::Stake::BetTimesLines,
            .spinLine = spinRequestLine,
            .quickSpinCycleDuration = 0.1f,
            // A spin turns for the least time of the speed it started at; a speed chosen meanwhile only picks how
            // it lands.
            .readsSpeedOnce = true,
            .winMeasure = Slot::WinMeasure::SpinWin,
            .winNeedsLines = true,
            .ratioBase = Slot::RatioBase::Stake,
            .WinThreshold = BigWinMultiplierThreshold,
            .bigWinDelay = 1.5f,
            .bigWinCue = "",
            // The answer's balance replaces one pushed while the reels turn.
            .endsOnAnswerBalance = true,
            .autoPlayCounted = Slot::CountedAt::End,
            .firstFreeSpinDelay = 0.5f,
            .nextFreeSpinDelay = 0.3f,
            // The server's count of free games left is shown as it comes, a negative one too.
            .takesNegativeFreeSpinCount = true};
}

} // namespace

GameManager::GameManager(const Slot::Client& client, MixoReels& reels, BigWinPopup& bigWin, FreeGameView& freeGames,
                         HoldAndSpinView& holdAndSpin)
    : BufferRowGameManager(client, reels, bigWin, Rules()), mixo(reels), bigWin(bigWin), freeGames(freeGames),
      holdAndSpin(holdAndSpin) {
    // Wins whose amounts add up to nothing show the spin's own win as their total.
    reels.Wins().fallbackTotal = [this] { return lastResult ? lastResult->winAmount : 0.0; };
    // The last free spin's wins walk again as the free games end.
    freeGames.onEnding = [&reels] { reels.Wins().PlayWinLineCycle(); };
}

Slot::GameInit GameManager::ReadInit(const Json& message) {
    const auto init = ReadMessage<InitData>(message);
    InitDataConverter::Config config = InitDataConverter::ConvertToGameConfig(init);
    roles = config.roles;
    activeLine = config.game.paylineCount;
    if (config.game.paylineCount < 1) config.game.paylineCount = fallbackLines;
    mixo->SetRoles(roles);
    const double balance = init.player ? init.player->balance.value_or(0) : 0;
    return {std::move(config.game), balance, init.jackpotData.values};
}

void GameManager::OnInitialized() {
    // The count that the server sent, whatever it is; the stake falls back on its own.
    const std::string lines = std::to_string(activeLine);
    client.ui->UpdateLineCount(lines, lines);
    mixo->Wins().isScatter = [scatter = roles.scatter](int id) { return id == scatter; };
    mixo->Wins().stackSymbolId = mixo->Wins().wildSymbolId = roles.wild;
}

Matrix GameManager::StartMatrix() const {
    return GenerateRandomMatrix(gameConfig, int(gameConfig.symbols.size()), roles.orb, roles.mystery);
}

Slot::CardContent GameManager::DescribeSymbol(int symbolId) const {
    return BufferRow::SymbolCard(gameConfig, symbolId, wallet.BetAmount(),
                                 {.scatter = "3 or more Bonus symbols trigger Free Games.",
                                  .wild = "Substitutes for other symbols to complete winning combinations.",
                                  .lines = {.pattern = "<color=#FFC700>X{0}</color>   {1}", .longestLast = true}});
}

Slot::SpinResult GameManager::ReadResult(const Json& message) {
    outcome = InitDataConverter::ConvertServerResponseToSpinResult(ReadMessage<ServerSpinResponse>(message),
                                                                   wallet.Balance(), gameConfig);
    Slot::SpinResult spin = outcome->spin;
    Slot::FreeSpinData& counts = spin.freeSpinData;
    retriggerTotalBefore.reset();
    if (const std::optional<FreeGameData>& free = outcome->freeGame) {
        const Slot::FreeSpins& now = runs.FreeSpinCounts();
        if (runs.IsInFreeSpins()) {
            const int used = now.used + 1;
            counts.spinsUsed = used;
            // The server's count as it stands, a negative one too, which the counter writes with its sign.
            counts.spinsRemaining = free->spinsRemaining;
            counts.spinsAwarded = counts.spinsRemaining + used;
            counts.totalRoundWin = free->roundWin;
            counts.isRoundOver = counts.spinsRemaining < 1;
            if (free->spinsAwarded) retriggerTotalBefore = now.remaining + now.used;
        } else if (free->spinsAwarded && !free->isFreeGame) {
            counts.isTriggered = true;
            counts.spinsAwarded = counts.spinsRemaining = std::max(free->spinsRemaining, 0);
        }
    }
    freeGames->AwaitTotalCount(retriggerTotalBefore.has_value());
    const bool startsHoldAndSpin = outcome->holdAndSpin.triggered && !isInHoldAndSpin;
    spin.hasFeature = counts.isTriggered || retriggerTotalBefore.has_value() || startsHoldAndSpin;
    return spin;
}

void GameManager::OnResultArrived() { mixo->SetPending(outcome->mysteryPositions, outcome->holdAndSpin.orbPrizes); }

Routine GameManager::LandReels(Matrix matrix) {
    co_await Slot::GameManager::LandReels(std::move(matrix));
    co_await mixo->PlayMysteryReveal();
}

double GameManager::ShownWin(const Slot::SpinResult& result) const {
    if (runs.IsInFreeSpins()) return result.freeSpinData.totalRoundWin;
    return Slot::GameManager::ShownWin(result);
}

void GameManager::ShowWinAtRoundEnd(const Slot::SpinResult& result) {
    if (std::exchange(hasPlayedHoldAndSpin, false)) client.ui->UpdateWinDisplay(0);
    else Slot::GameManager::ShowWinAtRoundEnd(result);
}

bool GameManager::StartsFeature(const Slot::SpinResult& result) const {
    return result.freeSpinData.isTriggered || (outcome->holdAndSpin.triggered && !isInHoldAndSpin);
}

bool GameManager::ShowsWinLines(const Slot::SpinResult& result) const { return !StartsFeature(result); }

Routine GameManager::PresentResult() {
    const bool awardsFreeGames = lastResult->freeSpinData.isTriggered;
    const bool hasWins = lastResult->winAmount > 0 && !lastResult->winLines.empty();
    // A mystery's dim goes with a spin that shows no wins and with one that starts the hold-and-spin; a free-game
    // award keeps it for its scatters.
    if (!hasWins || (StartsFeature(*lastResult) && !awardsFreeGames)) mixo->Wins().ReleaseHeldDim();
    co_await Slot::GameManager::PresentResult();
}

Routine GameManager::PresentFeatures() {
    if (outcome->holdAndSpin.triggered && !isInHoldAndSpin) {
        co_await PlayHoldAndSpin();
        co_return;
    }
    client.audio->Play("scatter-trigger");
    if (retriggerTotalBefore) {
        const int before = *retriggerTotalBefore;
        mixo->Wins().CelebrateSymbolCells(roles.scatter, scatterTriggerLoops, false);
        co_await Wait(scatterTriggerHold);
        const Slot::FreeSpins& counts = runs.FreeSpinCounts();
        co_await freeGames->AnimateTotalTo(counts.remaining, before, counts.remaining + counts.used);
        co_return;
    }
    // The trigger's scatters animate under the dim until the board is cleared; the controls are off meanwhile, a
    // running autoplay's stop among them.
    mixo->Wins().CelebrateSymbolCells(roles.scatter, 0, false);
    holdsAutoPlayStop = true;
    co_await Wait(scatterTriggerHold);
    holdsAutoPlayStop = false;
}

float GameManager::HoldSpinDuration() const {
    constexpr float holdSpinDuration = 1.2f;
    constexpr float normal = 3.5f, turbo = 2;
    return turns.Speed() == Slot::SpinSpeed::Normal ? holdSpinDuration : holdSpinDuration * turbo / normal;
}

Routine GameManager::PlayHoldAndSpin() {
    // In autoplay the trigger waits out the pause between rounds first. The feature then puts autoplay aside; the
    // run comes back at its take, the trigger counted as played, and its next round starts at once.
    if (runs.IsAutoPlaying()) co_await Wait(PauseBeforeNextRound());
    runs.SetAutoPlayAsideForFeature();
    LockFeatureButtons(true);
    const Matrix baseMatrix = lastResult->resultMatrix;
    isInHoldAndSpin = true;
    PlayFeatureMusic(*client.audio);
    HoldAndSpinData hold = outcome->holdAndSpin;
    co_await holdAndSpin->BeginTrigger(hold.orbPrizes);
    holdAndSpin->StartRound(hold.spinsRemaining);
    double roundWin = 0;
    hasPlayedHoldAndSpin = true;
    while (true) {
        co_await Wait(0.3f);
        // Each respin starts on a cleared win, the trigger's among them.
        client.ui->UpdateWinDisplay(0);
        holdAndSpin->StartCellSpin();
        const double start = Clock::Time();
        Log::Info("[SocketIO] Spin request: betIndex={0}", wallet.BetIndex());
        const Answer<Json> answer = client.session->Request<Json>("SPIN", SpinPayload(), {.ids = options.resultIds});
        co_await WaitUntil([&] { return answer.IsSettled() && Clock::Time() - start >= HoldSpinDuration(); });
        HoldResult(answer.Take());
        hold = outcome->holdAndSpin;
        roundWin = lastResult->winAmount;
        co_await holdAndSpin->RunSpin(lastResult->resultMatrix, hold.orbPrizes, hold.spinsRemaining);
        if (!hold.active) break;
    }
    isInHoldAndSpin = false;
    client.audio->Play("music");
    co_await holdAndSpin->PlayOutro(roundWin, hold.orbPrizes, baseMatrix);
    LockFeatureButtons(false);
}

Task<bool> GameManager::PrepareNextRound(Slot::SpinResult finished) {
    const bool inFreeSpins = runs.IsInFreeSpins() || finished.freeSpinData.isTriggered;
    if (inFreeSpins) LockFeatureButtons(true);
    const bool goesOn = co_await BufferRowGameManager::PrepareNextRound(std::move(finished));
    if (inFreeSpins && !runs.IsInFreeSpins()) LockFeatureButtons(false);
    co_return goesOn;
}

void GameManager::EndFailedRound(const RoundFailure& failure) {
    // A hold-and-spin cut off leaves the base game's board, and its music with it.
    if (isInHoldAndSpin) client.audio->Play("music");
    isInHoldAndSpin = hasPlayedHoldAndSpin = false;
    holdAndSpin->ResetToDefault();
    LockFeatureButtons(false);
    Slot::GameManager::EndFailedRound(failure);
}

Slot::ControlState GameManager::Controls() const {
    using Shown = Slot::ControlState::Shown;
    if (bigWin->IsSpecialWinActive() || freeGames->IsAwaitingPress() || holdAndSpin->IsAwaitingPress())
        return {Shown::Nothing};
    // The hold-and-spin's start button keeps the spin button's place until its take.
    if (isInHoldAndSpin || holdAndSpin->IsActive()) return {Shown::Nothing};
    // Free spins are not stopped: the spin button keeps its place, unusable, while they turn and between them.
    if (runs.IsInFreeSpins() && !runs.IsAutoPlaying()) return {Shown::Spin, false};
    return Slot::GameManager::Controls();
}

} // namespace Platform::Games::SL_MIXO
