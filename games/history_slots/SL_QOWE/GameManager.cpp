#include "GameManager.h"

namespace Platform::Games::SL_QOWE {
namespace {

Slot::RoundOptions Rules() {
    return {.stake = Slot::Stake::BetTimesLines,
            // A stop press ends the least spin at once; the reels then stop as soon as the result is there.
            .stopDelay = 0,
            .ratioBase = Slot::RatioBase::Stake,
            .WinThreshold = Celebration::bigWinRatio,
            .bigWinDelay = 1.5f,
            // The wait is for the win lines; a big win without any is celebrated as the reels land.
            .celebratesAtOnceWithoutLines = true,
            // The win readout takes a big win only as its popup closes.
            .bigWinReadout = Slot::BigWinReadout::AfterCelebration,
            // The celebration plays its own sound.
            .bigWinCue = "",
            .balanceCountDuration = 1,
            // The answer's balance replaces one pushed during the spin; the count to it starts from what is shown.
            .endsOnAnswerBalance = true,
            .balanceCountEase = Ease::OutQuad,
            // The win meter counts up to a win evenly in a quarter of a second.
            .winReadoutCount = Slot::WinCount{.seconds = 0.25f, .ease = Ease::Linear},
            .autoPlayCounted = Slot::CountedAt::End,
            .resumesAutoPlay = false,
            // The pause between rounds of a run starts as the win lines have played, under a big win's celebration.
            .pausesUnderCelebration = true,
            .nextFreeSpinDelay = 0,
            // The celebration of the free games' total leaves it on the win meter, until the next spin.
            .clearsWinAfterFreeSpins = false};
}

constexpr float firstFreeSpinDelay = 0.5f;
constexpr float nextFreeSpinDelay = 0.3f;
/// The meter's count to a spin's win after its wheel.
constexpr float winMeterCount = 0.25f;

} // namespace

GameManager::GameManager(const Slot::Client& client, SlotView& slotView, Celebration& celebration, WheelBonus& wheel,
                         FreeGames& freeGames, FeatureVideos& videos, Paytable paytable)
    : Slot::GameManager(client, slotView, celebration, Rules()), slotView(slotView), celebration(celebration),
      wheel(wheel), freeGames(freeGames), videos(videos), paytable(std::move(paytable)) {
    freeSpinPresenter = freeGames;
}

Matrix GameManager::StartMatrix() const {
    Matrix matrix(5, std::vector<int>(3));
    for (std::vector<int>& reel : matrix)
        for (int& id : reel) id = Random::Range(1, 11);
    return matrix;
}

void GameManager::Awake() {
    Slot::GameManager::Awake();
    // A balance that no longer covers a spin is told at once.
    client.session->onBalanceSync.Add(this, [this](double balance) {
        if (balance + 1e-9 < GetTotalPay()) client.popups->ShowInsufficientFundsError();
    });
    client.session->onLost.Add(this, [this](LinkLoss loss) {
        if (loss == LinkLoss::SessionExpired)
            client.popups->ShowErrorPopup("Warning", "Your session has expired. Please log in again.", true);
    });
}

Slot::GameInit GameManager::ReadInit(const Json& message) {
    const InitData init = ReadMessage<InitData>(message);
    configuration = InitDataConverter::ConvertToGameConfig(init);
    return Slot::History::ToGameInit(init, configuration.game);
}

void GameManager::OnInitialized() {
    paytable.UpdateGameRulesPaytable(configuration);
    slotView->SetBonusSymbol(configuration.bonusSymbolId);
    videos->PreloadVideos();
}

Json GameManager::SpinPayload() const { return {{"betIndex", wallet.BetIndex()}, {"spins", 100}}; }

Answer<Json> GameManager::StartSpin() {
    Log::Info("[SocketIO] Spin request: betIndex={0}, spins={1}", wallet.BetIndex(), 100);
    return Slot::GameManager::StartSpin();
}

Slot::SpinResult GameManager::ReadResult(const Json& message) {
    // A grid of the right height with a row that is none does not read; one of another height lands on zeros.
    if (const Json& grid = message["matrix"]; grid.IsArray() && std::ssize(grid.Items()) == 3)
        for (const Json& row : grid.Items()) Expect(!row.IsNull(), "a list of symbols for every row");
    Outcome read = InitDataConverter::ConvertServerResponseToSpinResult(ReadMessage<ServerSpinResponse>(message),
                                                                        wallet.Balance(), configuration);
    read.spin.hasFeature = read.wheelBonus.has_value();
    // The wheel's credits are in the server's balance, but the player sees them only once the wheel has paid them.
    if (read.wheelBonus) read.spin.heldBack = std::max(read.wheelBonus->creditAward, 0.0);
    // Free games from the wheel go on from the count that it awards; their first is played whatever that count, and
    // each free game's answer then says how many are left.
    if (read.wheelBonus && read.wheelBonus->result.type == "freeGames")
        read.spin.freeSpinData.spinsRemaining = std::max(read.wheelBonus->result.count.value_or(0), 1);
    outcome = read;
    return read.spin;
}

void GameManager::OnResultArrived() { slotView->PrepareLanding(*outcome); }

/// Stacked wilds, then Driftstep wilds, while the reels still turn.
Routine GameManager::LandReels(Matrix matrix) {
    if (outcome && !outcome->stackedWildReels.empty())
        co_await slotView->ShowStackedWilds(outcome->stackedWildReels, matrix);
    if (outcome && !outcome->driftstepWildPositions.empty())
        co_await slotView->ShowDriftStepWilds(outcome->driftstepWildPositions, matrix);
    co_await Slot::GameManager::LandReels(std::move(matrix));
    slotView->HideAllStackWildAndDriftStepWildUI();
    // A free game's wins play with neither button; the stop comes back as the game is settled.
    showsFreeWins = runs.IsInFreeSpins() && lastResult && lastResult->winAmount > 0 && !lastResult->winLines.empty();
}

bool GameManager::FeaturesComeFirst(const Slot::SpinResult&) const { return outcome && outcome->wheelBonus; }

/// The wheel, as the reels stop: the spin shows no lines, and its balance and win reach the readouts once the wheel
/// is over.
Routine GameManager::PresentFeatures() {
    const ServerWheelBonusResult prize = *outcome->wheelBonus;
    const auto showSpin = [this, prize] {
        wallet.CountFullBalance(lastResult->balance);
        // The meter ends on all that the spin paid, the wheel's credits with its lines, and so never drops once they
        // have been counted.
        client.ui->CountWinDisplay(lastResult->winAmount + std::max(prize.creditAward, 0.0), winMeterCount,
                                   Ease::OutQuad);
    };
    co_await wheel->Play(configuration.wheelBonus, prize);
    if (prize.result.type == "freeGames") {
        wheel->Hide();
        showSpin();
        // Free games end a run of autoplay as soon as the wheel hands them over, before their intro waits.
        runs.StopAutoPlay();
        // The games are awarded, counted and the meter cleared for them as their intro opens.
        runs.AwardFreeSpins(prize.result.count.value_or(0));
        co_await freeGames->Intro(prize.result.feature);
        startsFreeGames = true;
        co_return;
    }
    if (prize.creditAward > 0) {
        // The base game's music takes over as the panel covers the wheel; a wheel that pays nothing leaves the
        // wheel's own on.
        co_await celebration->WinPanelRoutine([this] {
            wheel->Hide();
            client.audio->Play("music");
        });
        co_await celebration->PlayBigWinVisuals(prize.creditAward, true);
    } else {
        wheel->Hide();
    }
    showSpin();
}

Routine GameManager::DelayBeforeNextRound() {
    if (!runs.IsInFreeSpins()) {
        co_await Slot::GameManager::DelayBeforeNextRound();
        co_return;
    }
    if (std::exchange(startsFreeGames, false)) {
        co_await Wait(firstFreeSpinDelay);
        co_await winCelebration.WaitForCelebration();
        co_return;
    }
    // A free game ends with the pause of a round of a run; the next one waits a moment more after it, and the last one
    // goes on to the free games' end.
    co_await Slot::GameManager::DelayBeforeNextRound();
    showsFreeWins = false;
    if (lastResult->freeSpinData.spinsRemaining < 1) co_return;
    co_await Wait(nextFreeSpinDelay);
    co_await winCelebration.WaitForCelebration();
}

Task<bool> GameManager::PrepareNextRound(Slot::SpinResult finished) {
    const bool wasFree = runs.IsInFreeSpins();
    showsFreeWins = false;
    const bool goesOn = co_await Slot::GameManager::PrepareNextRound(std::move(finished));
    if (wasFree && !runs.IsInFreeSpins()) slotView->ClearStickyWilds();
    outcome.reset();
    co_return goesOn;
}

Slot::ControlState GameManager::Controls() const {
    using Shown = Slot::ControlState::Shown;
    if (freeGames->IsInIntro() || showsFreeWins) return {Shown::Nothing, false};
    if (wheel->IsOpen() || freeGames->IsWaiting() || celebration->IsSpecialWinActive()) return {Shown::Spin, false};
    return Slot::GameManager::Controls();
}

Slot::CardContent GameManager::DescribeSymbol(int symbolId) const { return SetupCardContent(symbolId, configuration); }

} // namespace Platform::Games::SL_QOWE
