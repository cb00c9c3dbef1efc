#include "GameManager.h"

namespace Platform::Games::SL_ROJA {
namespace {

Slot::RoundOptions Rules(BigWinPopup& winPopup) {
    return {.stake = Slot::Stake::BetTimesDivisor,
            // The first picture draws from the regular symbols, 0 to 10.
            .startIdCount = regularSymbolCount,
            // The least spin is the one of the speed at the spin's start.
            .readsSpeedOnce = true,
            .ratioBase = Slot::RatioBase::Stake,
            .noRatioWithoutStake = true,
            .WinThreshold = 5,
            .bigWinDelay = 1.5f,
            // Skipping screens, a big win has no popup to wait for: the round goes on from its win line.
            .skipsCelebration = [winPopup = Ref(winPopup)] { return winPopup->IsSkipMode(); },
            // Even so, a big win keeps its balance and its win back until its lines have played.
            .skippedBigWinWaitsForLines = true,
            // The wait is for the win lines; a big win without any opens its popup as the reels land.
            .celebratesAtOnceWithoutLines = true,
            // The win readout takes a big win only as its popup closes.
            .bigWinReadout = Slot::BigWinReadout::AfterCelebration,
            // The popup plays the jingle of its tier.
            .bigWinCue = "",
            // From a big win's landing to the end of its line, neither face of the spin button shows.
            .shownUnderCelebration = Slot::ControlState::Shown::Nothing,
            .balanceCountDuration = 1,
            // The answer's balance replaces one pushed during the spin, and the count to it starts from the balance
            // less the stake.
            .endsOnAnswerBalance = true,
            .countsFromStakeTaken = true,
            // The win of the bottom bar counts up to a win in a quarter of a second, slowing as it comes.
            .winReadoutCount = Slot::WinCount{.seconds = 0.25f, .ease = Ease::OutCubic},
            .autoPlayCounted = Slot::CountedAt::End,
            .resumesAutoPlay = false,
            // The pause before the next round starts as the win lines have played, under a big win's popup.
            .pausesUnderCelebration = true,
            // The series' total stands in the bottom bar until the next spin.
            .clearsWinAfterFreeSpins = false};
}

constexpr float scatterShowDuration = 3.5f;
constexpr int scatterShowLoops = 4;

} // namespace

GameManager::GameManager(const Slot::Client& client, SlotView& slotView, BigWinPopup& winPopup,
                         FreeSpinPopups& freeSpinPopups, Paytable paytable)
    : Slot::GameManager(client, slotView, winPopup, Rules(winPopup)), slotView(slotView), bigWins(winPopup),
      freeSpinPopups(freeSpinPopups), paytable(std::move(paytable)) {
    freeSpinPresenter = freeSpinPopups;
    // A bought round's balance already stands at its answer's as the reels land.
    winPopup.onBalanceCount = [this](float seconds) {
        if (!isPurchaseRound) wallet.CountBalanceWithCelebration(seconds);
    };
    winPopup.barCount = [this](double win) {
        if (!runs.IsInFreeSpins() || !lastResult) return std::pair{0.0, win};
        return std::pair{this->client.ui->ShownWin(), ShownWin(*lastResult)};
    };
}

Slot::GameInit GameManager::ReadInit(const Json& message) {
    const InitData init = ReadMessage<InitData>(message);
    const Configuration config = InitDataConverter::ConvertToGameConfig(init);
    features = config.features;
    return Slot::History::ToGameInit(init, config.game);
}

void GameManager::OnBetChanged() {
    paytable.UpdateGameRulesDynamicTexts(gameConfig, features, wallet.BetAmount());
    onBetChanged.Raise();
}

double GameManager::GetTotalPay() const {
    return isBuyingFeature ? GetBuyFeatureCost() : Slot::GameManager::GetTotalPay();
}

double GameManager::GetBuyFeatureCost(std::optional<int> betIndex) const {
    const int index = betIndex.value_or(wallet.BetIndex());
    const double bet = gameConfig.availableBets.empty() ? 1 : gameConfig.availableBets.at(index);
    return features.buyFeatureCostMultiplier * bet * features.betMultiplier;
}

bool GameManager::CanBuyFeature() const {
    return features.buyFeatureEnabled && turns.State() == Slot::GameState::Idle && !runs.IsAutoPlaying() &&
           !runs.IsInFreeSpins() && Controls().betsEnabled && client.session->IsConnected();
}

void GameManager::RequestBuyFeature() {
    if (!CanBuyFeature() || isPurchaseRound) return;
    if (GetBuyFeatureCost() > wallet.Balance() + 1e-9) {
        client.popups->ShowInsufficientFundsError();
        return;
    }
    isBuyingFeature = isPurchaseRound = true;
    StartPlaying();
}

std::string GameManager::SpinRequestType() const { return isBuyingFeature ? "BUY_FEATURE" : "SPIN"; }

Json GameManager::SpinPayload() const {
    if (isBuyingFeature) return {{"betIndex", wallet.BetIndex()}};
    return Slot::GameManager::SpinPayload();
}

Answer<Json> GameManager::StartSpin() {
    bigWins->OnSpinStarted();
    if (isBuyingFeature) Log::Info("[SocketIO] BuyFeature request: betIndex={0}", wallet.BetIndex());
    else Log::Info("{}", SpinRequestLine(freeSpinRequestLine, wallet.BetIndex(), runs.IsInFreeSpins()));
    return Slot::GameManager::StartSpin();
}

/// A purchase lands as soon as its result is there.
Routine GameManager::TurnReels(std::optional<Answer<Json>> answer) {
    if (!isPurchaseRound || !answer) {
        co_await Slot::GameManager::TurnReels(std::move(answer));
        co_return;
    }
    co_await WaitUntil([&] { return answer->IsSettled(); });
    HoldResult(answer->Take());
}

Routine GameManager::LandReels(Matrix matrix) {
    if (!isPurchaseRound) {
        co_await Slot::GameManager::LandReels(std::move(matrix));
        co_return;
    }
    turns.SetState(Slot::GameState::Stopping);
    co_await reels->Land(std::move(matrix), Landing::Quick);
    turns.SetState(Slot::GameState::Idle);
}

Slot::SpinResult GameManager::ReadResult(const Json& message) {
    Outcome read = InitDataConverter::ConvertServerResponseToSpinResult(ReadMessage<ServerSpinResponse>(message),
                                                                        wallet.Balance(), gameConfig);
    const bool extraSpins = runs.IsInFreeSpins() && read.overlayScatter && !read.spin.freeSpinData.isRoundOver;
    // Scatters during free spins start the series again, its popup and intro with it; stars come first.
    isRetrigger = runs.IsInFreeSpins() && !extraSpins && read.spin.freeSpinData.isTriggered &&
                  !read.spin.freeSpinData.isRoundOver;
    read.spin.hasFeature = extraSpins || isRetrigger;
    outcome = read;
    return read.spin;
}

void GameManager::OnResultArrived() {
    isBuyingFeature = false;
    slotView->PrepareLanding(*outcome);
}

void GameManager::OnRoundEnded(const Slot::SpinResult&) {
    isPurchaseRound = isRetrigger = holdsSpinButton = false;
    outcome.reset();
}

void GameManager::EndFailedRound(const RoundFailure& failure) {
    Slot::GameManager::EndFailedRound(failure);
    isBuyingFeature = isPurchaseRound = isRetrigger = holdsSpinButton = false;
    outcome.reset();
}

Routine GameManager::PlayScatterShow() {
    client.audio->Play("three-scatters");
    slotView->AnimateAllScatters(scatterShowLoops);
    co_await Wait(scatterShowDuration);
}

/// The spin that starts free spins shows its scatters instead of its lines; a purchase shows them if it has any.
Routine GameManager::PresentResult() {
    const Slot::SpinResult& result = *lastResult;
    const bool startsFreeSpins = result.freeSpinData.isTriggered && !runs.IsInFreeSpins();
    const bool hasScatter = std::ranges::any_of(result.resultMatrix, [this](const std::vector<int>& reel) {
        return std::ranges::count(reel, gameConfig.scatterSymbolId) > 0;
    });
    if (startsFreeSpins || isPurchaseRound) {
        wallet.SetBalance(result.balance);
        client.ui->UpdateWinDisplay(ShownWin(result));
        if (isPurchaseRound) ShowPurchaseWin(result);
        if (startsFreeSpins || hasScatter) co_await PlayScatterShow();
        co_return;
    }
    const double win = winCelebration.WinOf(result);
    const bool isBig = winCelebration.IsBigWin(win);
    // Skipping screens, a big win with lines shows its win line only as they end, where its popup would have opened.
    const bool lineAfterLines = bigWins->IsSkipMode() && isBig && !result.winLines.empty();
    if (win > 0 && !lineAfterLines && (!isBig || bigWins->IsSkipMode())) bigWins->ShowWinLine(ShownWin(result));
    else if (win > 0 && !result.winLines.empty() && !bigWins->IsSkipMode()) bigWins->ShowRing();
    // Skipping screens, a big win's lines still hold the spin button off, as its popup would.
    holdsSpinButton = lineAfterLines;
    co_await Slot::GameManager::PresentResult();
    if (lineAfterLines && win > 0) bigWins->ShowWinLine(ShownWin(result));
    // A round that no other follows gives it back as its lines end; a run or a series, with the next spin.
    if (!runs.IsAutoPlaying() && !runs.IsInFreeSpins()) holdsSpinButton = false;
}

/// A bought round shows no lines, but its own win shows as any spin's does as the reels land: its win line for a
/// moment, or the popup of its tier at once.
void GameManager::ShowPurchaseWin(const Slot::SpinResult& result) {
    const double win = winCelebration.WinOf(result);
    if (win <= 0) return;
    if (winCelebration.CelebratesWin(win)) winCelebration.CelebrateIfBig(win, 0);
    else bigWins->ShowWinLine(ShownWin(result));
}

/// Stars during free spins add spins; the server counts them, and the popup only tells. Scatters announce the spins
/// they won as at the start of the series, and the counter keeps the server's count.
Routine GameManager::PresentFeatures() {
    if (isRetrigger) {
        co_await freeSpinPopups->Announce(lastResult->freeSpinData.spinsAwarded);
        // The next free spin follows as the first did, half a second after the intro.
        co_await Wait(options.firstFreeSpinDelay - options.nextFreeSpinDelay);
    } else if (outcome && outcome->overlayScatter) {
        co_await freeSpinPopups->ShowExtraSpins(outcome->overlayScatter->extraSpins);
    }
}

Task<bool> GameManager::PrepareNextRound(Slot::SpinResult finished) {
    const bool wasFree = runs.IsInFreeSpins();
    const bool goesOn = co_await Slot::GameManager::PrepareNextRound(std::move(finished));
    if (wasFree && !runs.IsInFreeSpins()) slotView->ClearStickyWilds();
    co_return goesOn;
}

Slot::ControlState GameManager::Controls() const {
    using Shown = Slot::ControlState::Shown;
    if (isPurchaseRound && turns.IsSpinning()) return {Shown::Stop, false};
    if (holdsSpinButton) return {Shown::Nothing, false};
    if (freeSpinPopups->IsWaiting()) return {Shown::Spin, false};
    return Slot::GameManager::Controls();
}

Slot::CardContent GameManager::DescribeSymbol(int symbolId) const {
    return SetupCardContent(symbolId, gameConfig, wallet.BetAmount());
}

} // namespace Platform::Games::SL_ROJA
