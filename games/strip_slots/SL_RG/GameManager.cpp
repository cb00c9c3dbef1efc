/*
 * Runs a round of the SL_RG game, from reading the server's answer to showing its wins, jackpot
 * and free spins. ReadResult keeps the converted result in held, and the later steps work from it.
 * PresentResult shows an ordinary win, while PresentFeatures plays the jackpot first and then the
 * start of free spins. Balance holds on the interface decide which amount DisplayBalance gives
 * meanwhile. Since these steps are routines that can be cut off midway, OnDisconnected and
 * EndFailedRound release the jackpot hold and stop its lines themselves.
 */
#include "GameManager.h"

#include "Paytable.h"

namespace Platform::Games::SL_RG {
namespace {

// This game has no big-win popup: its wins count up in the readout.
Slot::RoundOptions Rules() {
    Slot::RoundOptions rules = Slot::ReadoutRound();
    rules.stake = Slot::Stake::BetTimesLines;
    rules.failedRound = Slot::FailedRound::EndsRound;
    // The answer's balance replaces one pushed while the reels turn.
    rules.endsOnAnswerBalance = true;
    rules.clearsWinForFreeSpins = false;
    return rules;
}

/// No win is big here, so nothing is ever celebrated apart from the round.
class NoCelebration final : public Slot::WinPopup {
public:
    // Ends at once, so a round that awaits a celebration goes straight on.
    Routine ShowBigWin(double, double) override { co_return; }
};

bool IsJackpot(const SpinResult& result) { return result.jackpotBonusData && result.jackpotBonusData->isTriggered; }

double LineWinOf(const Slot::SpinResult& result) {
    double sum = 0;
    for (const WinLine& line : result.winLines) sum += line.winAmount;
    return sum;
}

} // namespace

GameManager::GameManager(const Slot::Client& client, Reels& reels, Interface& interface, FreeSpinScreens& screens,
                         Paytable paytable)
    : Slot::GameManager(client, reels, reels.GetNode().Add<NoCelebration>(), Rules()), rgReels(reels),
      interface(interface), screens(screens), paytable(std::move(paytable)) {
    freeSpinPresenter = screens;
    interface.shownBalance = [this] { return DisplayBalance(); };
    // Setting the wallet to its own balance changes no amount; it sends the balance through the
    // setter again now that DisplayBalance no longer gives a held one.
    interface.onBalanceReleased.Add(this, [this] { wallet.SetBalance(wallet.Balance()); });
}

double GameManager::DisplayBalance() const { return interface->HeldBalance().value_or(wallet.Balance()); }

double GameManager::GetTotalPay() const {
    // A multiplier that is missing or not above 0 counts as 25, so a bet of 0.2 then gives a total
    // of 5.
    const double multiplier = rgConfig.totalBetMultiplier > 0 ? rgConfig.totalBetMultiplier : 25;
    return multiplier * wallet.BetAmount();
}

// The order sets the priority: an unusable result outranks everything, then an open announcement
// or total-win popup hides the controls, then a manual win leaves the spin button inert. Other
// cases fall to the base class.
Slot::ControlState GameManager::Controls() const {
    using Shown = Slot::ControlState::Shown;
    if (spinResultError) return {Shown::Spin, false};
    if (screens->IsAnnouncing() || interface->totalWin->IsRGTotalWinPopupOpen()) return {Shown::Nothing};
    if (isShowingWin && !runs.IsAutoPlaying() && !runs.IsInFreeSpins()) return {Shown::Spin, false};
    return Slot::GameManager::Controls();
}

std::vector<std::pair<int, double>> GameManager::GetSymbolPayoutRows(const Slot::SymbolInfo* symbol,
                                                                     bool applySelectedBet) const {
    // The first multiplier belongs to five of a kind and each next one to one symbol fewer.
    // Multipliers 100, 20 and 5 at a bet of 2 give 5: 200, 4: 40 and 3: 10. The factor is the
    // plain bet, not GetTotalPay. A null symbol gives no rows.
    std::vector<std::pair<int, double>> rows;
    if (!symbol) return rows;
    const double factor = applySelectedBet ? wallet.BetAmount() : 1;
    for (std::size_t index = 0; index < symbol->multipliers.size(); ++index)
        rows.emplace_back(5 - int(index), symbol->multipliers[index] * factor);
    return rows;
}

Slot::GameInit GameManager::ReadInit(const Json& message) {
    const auto init = ReadMessage<InitData>(message);
    GameConfig config = InitDataConverter::ConvertToGameConfig(init);
    // Checked on the local copy, so a config without bets does not replace rgConfig.
    Expect(!config.availableBets.empty(), "a bet");
    rgConfig = std::move(config);
    rgReels->UseConfig(rgConfig);
    return {rgConfig, init.player->balance.value_or(0), init.jackpotData.values};
}

Matrix GameManager::StartMatrix() const {
    // Five reels of rowCount symbols each, indexed by reel and then by row, filled with picked
    // symbols because no result exists yet.
    Matrix matrix(5, std::vector<int>(rgConfig.rowCount));
    for (std::vector<int>& reel : matrix)
        for (int& id : reel) id = GameConfig::PickReelFillerSymbolId(&rgConfig);
    return matrix;
}

void GameManager::OnInitialized() {
    const std::string lines = std::to_string(rgConfig.paylineCount);
    client.ui->UpdateLineCount(lines, lines);
}

void GameManager::OnBetChanged() {
    interface->jackpots->UpdateJackpotPayoutTable(GetTotalPay(), rgConfig.jackpotTiers);
    paytable.UpdateGameRulesDynamicTexts(*this);
}

Slot::CardContent GameManager::DescribeSymbol(int symbolId) const { return SetupCardContent(symbolId, *this); }

Answer<Json> GameManager::StartSpin() {
    interface->side->CloseLineWinPopup();
    interface->StopRGWinAudio();
    // The trigger's line win must last through the whole series, as ShownWin adds it to every
    // total there. Only a spin outside free spins clears it.
    if (!runs.IsInFreeSpins()) interface->rgFreeSpinTriggerLineWin = 0;
    return Slot::GameManager::StartSpin();
}

Slot::SpinResult GameManager::ReadResult(const Json& message) {
    SpinResult result = InitDataConverter::ConvertServerResponseToSpinResult(
        ReadMessage<ServerSpinResponse>(message), wallet.Balance(), rgConfig, runs.IsInFreeSpins());
    // Thrown before held is replaced, so held stays the last usable result. The symbol is kept in
    // unmappedSymbol, by which EndFailedRound tells this failure from others.
    if ((unmappedSymbol = rgReels->TryGetUnmappedResultSymbol(result)))
        throw RoundFailure(RoundFailure::Kind::Unusable,
                           fmt::format("a symbol without a picture: {}", *unmappedSymbol));
    result.hasFeature = IsJackpot(result) || TriggersFreeSpins(result);
    // Copied before the move below, because the caller receives a Slot::SpinResult while the
    // jackpot steps need this game's own type.
    held = result;
    return std::move(result);
}

void GameManager::OnResultArrived() {
    // A negative count leaves the shown number as it is.
    if (runs.IsInFreeSpins() && held.isFreeSpin && held.freeSpinData.spinsRemaining >= 0)
        interface->side->UpdateRoyalGarnetFreeSpinCount(held.freeSpinData.spinsRemaining);
}

bool GameManager::TriggersFreeSpins(const Slot::SpinResult& result) const {
    // More spins won inside a series do not count as a new trigger, so the opening presentation is
    // not played again.
    return result.freeSpinData.isTriggered && !runs.IsInFreeSpins();
}

double GameManager::ShownWin(const Slot::SpinResult& result) const {
    // With a round total of 12 and a trigger line win of 5, the readout shows 17. Outside free
    // spins only this spin's win counts, and a negative one shows as 0.
    if (runs.IsInFreeSpins()) return result.freeSpinData.totalRoundWin + interface->rgFreeSpinTriggerLineWin;
    return std::max(result.winAmount, 0.0);
}

Routine GameManager::PresentResult() {
    // A copy of its own, so that a change to held while this routine is suspended cannot alter
    // what it presents.
    const SpinResult result = held;
    const bool triggers = TriggersFreeSpins(result);
    // A win, a jackpot and a trigger of free spins are presented with the controls off: a running autoplay's stop
    // stands unusable until the round is settled.
    if (result.winAmount > 0 || triggers || IsJackpot(result)) holdsAutoPlayStop = true;
    if (!triggers) rgReels->FadeBonusReelOutlinesAfterFirstLoop();
    // The jackpot presents its round whole, lines and balance included.
    if (IsJackpot(result)) co_return;
    // Held before the wallet takes the new balance, so that DisplayBalance goes on giving the held
    // amount.
    if (triggers) interface->HoldRoyalGarnetFreeSpinBalance(true);
    wallet.SetBalance(result.balance);
    if (result.winAmount <= 0) {
        client.ui->UpdateWinDisplay(ShownWin(result));
        co_return;
    }
    isShowingWin = true;
    // In free spins the count goes on from the shown total: with 17 shown and a new total of 20 it
    // runs from 17 to 20. Otherwise it starts at 0.
    const double start = runs.IsInFreeSpins() ? client.ui->ShownWin() : 0;
    std::function<void(float)> countUp = interface->BeginWinDisplayCountUp(start, ShownWin(result));
    if (!result.winLines.empty()) {
        // Lines repeat only after a manual spin that opens no free spins; in the other cases
        // another spin or a feature is due.
        const bool replays = !runs.IsInFreeSpins() && !runs.IsAutoPlaying() && !triggers;
        co_await PresentLines(result.winLines, replays, std::move(countUp));
    } else if (triggers) {
        // The trigger's own presentation counts it up.
        triggerCountUp = std::move(countUp);
    } else {
        co_await CountUp(interface->WinDisplayCountUpDuration(), std::move(countUp));
    }
    isShowingWin = false;
}

Routine GameManager::PresentLines(std::vector<WinLine> lines, bool replays, std::function<void(float)> countUp) {
    WinShow show{.isUnattended = runs.IsAutoPlaying() || runs.IsInFreeSpins(),
                 .featureFollows = !replays,
                 .spinWin = held.winAmount,
                 .countUp = std::move(countUp),
                 .countUpSeconds = interface->WinDisplayCountUpDuration(),
                 .replays = replays};
    if (replays) show.onLineShown = [side = interface->side](const WinLine& line) { side->ShowLineWinPopup(line); };
    co_await reels->ShowWins(std::move(lines), std::move(show));
}

Routine GameManager::CountUp(float duration, std::function<void(float)> countUp) {
    const double start = Clock::Time();
    // Passes on the share of time gone: 0.5 s into 2 s gives 0.25. A duration of 0 skips the loop.
    for (double elapsed = 0; elapsed < duration; elapsed = Clock::Time() - start) {
        countUp(float(elapsed / duration));
        co_await NextFrame();
    }
    // The loop ends before it reports the full share, so this call makes the readout land exactly
    // on its final amount.
    countUp(1);
}

Routine GameManager::PresentFeatures() {
    const SpinResult result = held;
    isShowingWin = true;
    if (IsJackpot(result)) co_await PlayRoyalGarnetJackpot(result);
    // Asked again after the jackpot, during which the connection may have been lost.
    if (TriggersFreeSpins(result) && client.session->IsConnected()) {
        interface->HoldRoyalGarnetFreeSpinBalance(true);
        const std::vector<int> diamonds = Reels::FindBonusDiamondPositions(result.resultMatrix, rgConfig.bonusSymbolId);
        // The exchange empties triggerCountUp, so a later trigger cannot run an old count-up.
        co_await PlayRoyalGarnetFreeSpinTrigger(diamonds, std::exchange(triggerCountUp, {}));
        screens->OnRoyalGarnetFreeSpinsStarted(result.freeSpinData.spinsRemaining, int(diamonds.size()),
                                               result.freeSpinData.totalRoundWin, LineWinOf(result));
        client.audio->Play("free-spins-music");
    }
    isShowingWin = false;
}

Routine GameManager::PlayRoyalGarnetFreeSpinTrigger(std::vector<int> diamonds, std::function<void(float)> countUp) {
    if (diamonds.empty() && !countUp) co_return;
    // The diamonds are shown as a win line with id -1, which stands for no pay line.
    const WinLine cells{.lineId = -1, .symbolId = rgConfig.bonusSymbolId, .positions = std::move(diamonds)};
    const float duration = countUp ? interface->WinDisplayCountUpDuration() : 0;
    // The count-up is certain to be set here, since the check above returned when both were empty.
    if (cells.positions.empty()) co_return co_await CountUp(duration, std::move(countUp));
    co_await reels->ShowWins({cells}, {.isUnattended = runs.IsAutoPlaying(),
                                       .countUp = std::move(countUp),
                                       .countUpSeconds = duration,
                                       .replays = false});
}

Routine GameManager::PlayRoyalGarnetJackpot(SpinResult result) {
    const JackpotBonusData jackpot = *result.jackpotBonusData;
    interface->HoldRoyalGarnetJackpotBalance(true);
    const double start = result.isFreeSpin ? client.ui->ShownWin() : 0;
    std::function<void(float)> countUp;
    // Only the line wins count up here: from a shown 10, lines worth 4 run to 14. The jackpot's
    // own sum comes in the total-win popup.
    if (result.linesWinAmount > 0) countUp = interface->BeginWinDisplayCountUp(start, start + result.linesWinAmount);
    else client.ui->UpdateWinDisplay(start, true);
    // The lines run beside the overlays as a routine of their own, kept in jackpotLines so that a
    // disconnect or a failed round can stop them. A line win without lines jumps to its final
    // amount.
    if (!result.winLines.empty()) jackpotLines = StartRoutine(PresentLines(result.winLines, false, countUp));
    else if (countUp) countUp(1);

    co_await interface->jackpots->PlayRoyalGarnetJackpotOverlays(jackpot, rgConfig.jackpotTiers);
    // Both the lines and any total-win popup still open must finish before the jackpot's total
    // shows.
    co_await jackpotLines;
    co_await WaitUntil([this] { return !interface->totalWin->IsRGTotalWinPopupOpen(); });
    // On false the hold and the readout stay as they are; OnDisconnected and EndFailedRound
    // release the hold on their own.
    if (!co_await interface->totalWin->ShowRGTotalWin(TotalWinTitle::Jackpot, jackpot.totalWon)) co_return;

    interface->HoldRoyalGarnetJackpotBalance(false);
    client.ui->UpdateWinDisplay(ShownWin(result));
    // PresentResult returned before setting the wallet for a jackpot, so outside free spins the
    // balance is taken here, after the hold ends.
    if (!result.isFreeSpin && !runs.IsInFreeSpins()) wallet.SetBalance(result.balance);
}

void GameManager::OnDisconnected() {
    Slot::GameManager::OnDisconnected();
    // Nothing can land the spin now: it ends where it stands, silent, over the board it turned from.
    rgReels->CancelSpin();
    jackpotLines.Stop();
    interface->HoldRoyalGarnetJackpotBalance(false);
    interface->jackpots->StopRoyalGarnetJackpotOverlays();
    interface->totalWin->CloseRGTotalWinPopup();
    screens->HideRoyalGarnetFreeSpinStart();
    interface->StopRGWinAudio();
}

void GameManager::EndFailedRound(const RoundFailure& failure) {
    Slot::GameManager::EndFailedRound(failure);
    jackpotLines.Stop();
    isShowingWin = false;
    interface->HoldRoyalGarnetJackpotBalance(false);
    ShowServerBalance();
    // The server keeps a series open through a spin it did not play: the series' balance, win and count stay, and the
    // spin button plays the free spin again.
    if (!runs.IsInFreeSpins()) {
        interface->HoldRoyalGarnetFreeSpinBalance(false);
        client.ui->UpdateWinDisplay(0);
    }
    // Other failures end here. An unmapped symbol is logged and cleared, and spinResultError then
    // makes Controls keep the spin button inert, whatever else is going on.
    if (!unmappedSymbol) return;
    Log::Error("[GameManager] RG spin result contains unmapped symbol ID {0}.", *std::exchange(unmappedSymbol, {}));
    spinResultError = true;
    client.popups->ShowServerError("The spin result contains an unsupported symbol. Please exit and reopen the game.");
}

} // namespace Platform::Games::SL_RG
