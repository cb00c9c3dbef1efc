#include "GameManager.h"

#include "FreeGames.h"
#include "engine/base/Multiples.h"

namespace Platform::Games::SL_JAVU {
namespace {

constexpr float countUpSeconds = 0.65f;
constexpr float freeGameBoxSeconds = 3;
/// How long a base game's win shows the boxes of all its lines together, before they follow one by one.
constexpr float allWinBoxesSeconds = 2;

/// Why a run of autoplay did not start, in the words of the log.
const char* ReasonOf(Slot::StartRefusal refusal) {
    using enum Slot::StartRefusal;
    switch (refusal) {
    case AutoPlayActive: return "autoplay is already active.";
    case NotInitialized: return "the game has not finished initializing.";
    case NotConnected: return "the game is not connected to the server.";
    case LowBalance: return "the balance is below the selected total bet.";
    case SpinUnderWay: return "another spin is already in progress.";
    case Presenting: return "the previous spin presentation has not finished.";
    case FreeSpins: return "Free Games are active or awaiting confirmation.";
    }
    return "";
}

Slot::RoundOptions Rules() {
    return {
        .stake = Slot::Stake::BetTimesDivisor,
        // A balance short of the bet by less than a ten-millionth still pays it.
        .stakeTolerance = 0.0000001,
        .failedRound = Slot::FailedRound::EndsRound,
        .unreadOutcome = {.title = "SERVER ERROR", .endingRound = "Failed to read the spin result from the server."},
        .spinLine = freeSpinRequestLine,
        .normalSpinDuration = 1.8f,
        .turboSpinDuration = 0.75f,
        .quickSpinCycleDuration = 0,
        // A stop press ends the least spin at once, and the reels land as soon as the result is there.
        .stopDelay = 0,
        .winMeasure = Slot::WinMeasure::GrandTotal,
        .ratioBase = Slot::RatioBase::Stake,
        .WinThreshold = BigWinPanel::bigWinRatio,
        .bigWinDelay = 0,
        .bigWinCue = "",
        // The answer's balance replaces one pushed while the reels turn.
        .endsOnAnswerBalance = true,
        .autoPlayCounted = Slot::CountedAt::Start,
        // A free-games award ends autoplay.
        .resumesAutoPlay = false,
        .nextRoundDelay = 0.25f,
        .quickNextRoundDelay = 0.25f,
        // The first free game follows the symbols' change at once.
        .firstFreeSpinDelay = 0,
        // The free games' total starts with the win of the round that awarded them.
        .clearsWinForFreeSpins = false,
        // Between free games the round's own pause is the only one.
        .nextFreeSpinDelay = 0,
        // Their total, taken, stays on the win display until the next spin.
        .clearsWinAfterFreeSpins = false,
        // A change of bet closes an open symbol card.
        .betClosesCard = true};
}

} // namespace

GameManager::GameManager(const Slot::Client& client, SlotBehaviour& board, BigWinPanel& bigWins, SantaCrossing& sleigh,
                         PaylineDrawing& paylines, Paytable paytable)
    : Slot::GameManager(client, board, bigWins, Rules()), board(board), bigWins(bigWins), sleigh(sleigh),
      paylines(paylines), paytable(std::move(paytable)) {
    // A spin's result that no spin waits for, neither under way nor late, is told and passed over.
    client.session->TextEvent("result").Add(this, [this](const std::string& text) {
        if (text.find(R"("id":"ResultData")") == std::string::npos || turns.IsSpinning() || waitingForLateResult)
            return;
        Log::Info("[SocketIO] Result received: {0}", MaskSecrets(text));
        Log::Warning("[SlotBehaviour] Ignored an unexpected spin result because no spin is pending.");
    });
}

Slot::GameInit GameManager::ReadInit(const Json& message) {
    // The server's messages have no null for a number or a flag: one makes the whole message unreadable. The init's
    // symbol ids of the features may be left out, but are never null.
    const NullsRefused refused(NullsRefused::Optionals::Refused);
    const auto init = ReadMessage<InitData>(message);
    Expect(init.player.has_value(), "a player");
    javuConfig = InitDataConverter::ConvertToGameConfig(init);
    board->MapSymbols(javuConfig);
    paylines->SetLines(javuConfig.paysWays ? std::vector<std::vector<int>>() : javuConfig.common.paylines);
    // The jackpots at start are the message's own, or else those that its game data holds.
    std::optional<JackpotValues> jackpots = init.jackpotData.values;
    if (!jackpots)
        if (const Result<JackpotData> inGameData = message["gameData"]["jackpotData"].As<JackpotData>())
            jackpots = inGameData->values;
    return {javuConfig.common, init.player->balance.value_or(0), jackpots};
}

Matrix GameManager::StartMatrix() const { return board->RandomMatrix(); }

void GameManager::OnInitialized() {
    const std::string lines = std::to_string(gameConfig.paylineCount);
    client.ui->UpdateLineCount(lines, lines);
    paytable.ApplyInfoPageValues(javuConfig);
}

Outcome GameManager::ReadOutcome(const Json& message, std::string_view text) const {
    // The spin's own win and the player's balance after it may be left out, and null there says the same.
    const NullsRefused refused;
    const auto response = ReadMessage<ServerSpinResponse>(message);
    Outcome outcome = InitDataConverter::ConvertServerResponseToSpinResult(
        response, client.session->ServerBalance(), runs.IsInFreeSpins() ? 0 : GetTotalPay(), javuConfig);
    if (response.payload) outcome.extras.winDecimals = InitDataConverter::WinDecimalPlaces(text, *response.payload);
    return outcome;
}

Slot::SpinResult GameManager::ReadResult(const Json& message) {
    Outcome outcome = ReadOutcome(message, resultText);
    extras = std::move(outcome.extras);
    return outcome.spin;
}

/// With the win's own digits, so that the readout does not flicker through fractions on its way.
void GameManager::ShowCounted(double from, double to, float progress) const {
    ShowWin(from + (to - from) * (1 - std::pow(1 - double(progress), 3.0)));
}

Routine GameManager::CountUp(double from, double to) {
    const double start = Clock::RealTime();
    for (double elapsed = 0; elapsed < countUpSeconds; elapsed = Clock::RealTime() - start) {
        ShowCounted(from, to, float(elapsed / countUpSeconds));
        co_await NextFrame();
    }
    ShowWin(to);
}

void GameManager::ShowWin(double amount) const {
    const int decimals = std::clamp(extras.winDecimals, 0, 28);
    client.ui->UpdateWinDisplay(amount, FormatFixed(std::max(0.0, amount), decimals));
}

void GameManager::OnResultArrived() {
    // Free games keep the balance of their start until they are taken.
    if (lastResult->freeSpinData.isTriggered && !heldBalance) {
        heldBalance = wallet.Balance();
        pushedWhileHeld.reset();
        triggerWin = std::max({0.0, lastResult->freeSpinData.totalRoundWin, lastResult->winAmount});
        freeGamesDecimals = std::clamp(extras.winDecimals, 0, 28);
    } else if (runs.IsInFreeSpins()) {
        // Each free game's result brings the digits in which the free games' total is written from then on.
        freeGamesDecimals = std::clamp(extras.winDecimals, 0, 28);
    }
}

std::string GameManager::FormatFreeGamesWin(double amount) const {
    return FormatGrouped(std::max(0.0, amount), freeGamesDecimals);
}

void GameManager::OnRoundEnded(const Slot::SpinResult& result) {
    const bool awards = result.freeSpinData.isTriggered && !runs.IsInFreeSpins();
    const double shown = awards ? triggerWin : ShownWin(result);
    // A count that is still on its way to this amount goes on; one to another ends here.
    if (counting && counted == shown) return;
    counting.Stop();
    ShowWin(shown);
}

double GameManager::ShownWin(const Slot::SpinResult& result) const {
    // Outside free games the readout shows the answer's total to show, and the spin's win only when there is none.
    if (runs.IsInFreeSpins()) return Slot::GameManager::ShownWin(result);
    return result.grandTotalWin > 0 ? result.grandTotalWin : std::max(result.winAmount, 0.0);
}

// A balance below nothing, from the init, a result or a push, shows as nothing.
double GameManager::DisplayBalance() const {
    return std::max(0.0, heldBalance ? pushedWhileHeld.value_or(*heldBalance) : wallet.Balance());
}

// A pushed balance shows at once, also while free games hold theirs; their results leave it as it stands. One below
// nothing is taken as nothing.
void GameManager::OnServerBalanceSync(double amount) {
    amount = std::max(0.0, amount);
    if (heldBalance) pushedWhileHeld = amount;
    Slot::GameManager::OnServerBalanceSync(amount);
}

void GameManager::ReleaseBalance(double totalWin) {
    const double expected = std::max(0.0, std::max(0.0, totalWin) + heldBalance.value_or(0));
    const double server = std::max(0.0, wallet.Balance());
    if (std::abs(expected - server) > 0.0001)
        Log::Warning("[GameManager] Free-spin balance check differed: expected {0}, server returned {1}. Using the "
                     "server balance.",
                     FormatNumber(expected, "0.####"), FormatNumber(server, "0.####"));
    heldBalance.reset();
    pushedWhileHeld.reset();
    wallet.SetBalance(wallet.Balance());
}

// Free games that a failed round or a lost link cut short show the last balance of the server.
void GameManager::EndBalanceHold() {
    if (!std::exchange(heldBalance, std::nullopt)) return;
    pushedWhileHeld.reset();
    wallet.SetBalance(wallet.Balance());
}

void GameManager::OnStakeRefused() {
    Log::Warning("[GameManager] Spin blocked because the balance is below the selected total bet.");
}

void GameManager::OnAutoPlayRefused(Slot::StartRefusal refusal) {
    Log::Warning("[GameManager] Autoplay could not start: {}", ReasonOf(refusal));
}

std::string GameManager::RefuseAutoPlay() const {
    using enum Slot::StartRefusal;
    // Asked in this order, so that a balance short of the bet is told before anything the round itself would say.
    const std::optional<Slot::StartRefusal> refusal = runs.IsAutoPlaying()                             ? AutoPlayActive
                                                      : turns.State() == Slot::GameState::Initializing ? NotInitialized
                                                      : !client.session->IsConnected()                 ? NotConnected
                                                      : !wallet.CanPayStake() ? std::optional(LowBalance)
                                                                              : std::nullopt;
    if (!refusal) return {};
    Log::Warning("[GameManager] Autoplay could not start: {}", ReasonOf(*refusal));
    return ReasonOf(*refusal);
}

Slot::CardContent GameManager::DescribeSymbol(int symbolId) const {
    return SetupCardContent(symbolId, javuConfig, wallet.BetAmount());
}

Slot::ControlState GameManager::Controls() const {
    using Shown = Slot::ControlState::Shown;
    if (bigWins->IsOpen() || sleigh->IsCrossing()) return {runs.IsAutoPlaying() ? Shown::AutoPlayStop : Shown::Spin};
    // Free games cannot be stopped: their spin button stands, and cannot be pressed.
    if (runs.IsInFreeSpins()) return {Shown::Spin};
    const Slot::ControlState controls = Slot::GameManager::Controls();
    // Autoplay stopped during a round gives way to the spin button, which waits for that round to settle.
    if (controls.shown == Shown::AutoPlayStop && !runs.IsAutoPlaying()) return {Shown::Spin};
    return controls;
}

Routine GameManager::TurnReels(std::optional<Answer<Json>> answer) {
    counting.Stop();
    if (answer) {
        const double start = Clock::RealTime();
        while (!answer->IsSettled()) {
            if (Clock::RealTime() - start >= resultTimeout) {
                lateAnswer = std::move(answer);
                waitingForLateResult = true;
                throw RoundFailure(RoundFailure::Kind::TimedOut, "Timed out while waiting for a server result.");
            }
            co_await NextFrame();
        }
        resultText = answer->Text();
    }
    co_await Slot::GameManager::TurnReels(std::move(answer));
}

void GameManager::Update() {
    board->ApplySpinSpeed(turns.Speed());
    if (lateAnswer && lateAnswer->IsSettled()) TakeLateResult();
}

/// The round already failed at the time-out: a late result only shows its symbols and balance, and anything else
/// just ends the wait.
void GameManager::TakeLateResult() {
    Answer<Json> answer = *std::exchange(lateAnswer, std::nullopt);
    waitingForLateResult = false;
    try {
        const Json message = answer.Take();
        Expect(message["success"].AsBool(), "a successful spin");
        const Outcome late = ReadOutcome(message, answer.Text());
        turns.ExpectWhole(late.spin.resultMatrix);
        Matrix shown = late.spin.resultMatrix;
        for (const auto& [position, original] : late.extras.gifts)
            if (position < int(shown.size() * gameConfig.rowCount))
                shown[position % gameConfig.reelCount][position / gameConfig.reelCount] = javuConfig.giftSymbolId;
        board->SetInitialMatrix(board->WithSantaColumns(shown, late.extras.expandedWilds));
        client.session->SetServerBalance(late.spin.balance);
        wallet.SetBalance(late.spin.balance);
        extras.winDecimals = late.extras.winDecimals;
        ShowWin(late.spin.winAmount);
        Log::Info("[GameManager] Late result shown.");
    } catch (const std::exception& failure) {
        Log::Warning("[GameManager] The late result could not be used: {}", failure.what());
    }
}

void GameManager::EndFailedRound(const RoundFailure& failure) {
    const bool failedToStart = failure.what() == FreeGames::firstGameFailed;
    const bool dropsFreeGames = failedToStart || runs.IsInFreeSpins();
    Slot::GameManager::EndFailedRound(failure);
    if (dropsFreeGames) {
        // The free games are dropped here, and the base game plays on at the server's balance.
        freeSpins = {};
        heldBalance.reset();
        pushedWhileHeld.reset();
        onFreeGamesDropped.Raise();
    }
    ShowServerBalance();
    if (failure.kind == RoundFailure::Kind::LinkLost || IsOutcomeUnread(failure)) return;
    const std::string message = failure.kind == RoundFailure::Kind::TimedOut || failedToStart
                                    ? std::string(failure.what())
                                    : "The spin request failed before a valid result was received.";
    client.popups->ShowErrorPopup("SERVER ERROR", message, false);
}

/// Autoplay pauses longer after a win, so that it can be seen; a free game that won has shown its boxes for long
/// enough, and the next follows at once.
float GameManager::PauseBeforeNextRound() const {
    constexpr float afterWin = 0.9f;
    if (runs.IsInFreeSpins())
        return lastResult && lastResult->winAmount > 0 ? 0 : Slot::GameManager::PauseBeforeNextRound();
    if (runs.IsAutoPlaying() && lastResult && winCelebration.WinOf(*lastResult) > 0) return afterWin;
    return Slot::GameManager::PauseBeforeNextRound();
}

/// Free games won within free games are offered as the first were, and wait for their start.
Task<bool> GameManager::PrepareNextRound(Slot::SpinResult finished) {
    if (runs.IsInFreeSpins() && finished.freeSpinData.isTriggered && extras.spinsWon > 0)
        co_await freeSpinPresenter->Announce(extras.spinsWon);
    co_return co_await Slot::GameManager::PrepareNextRound(std::move(finished));
}

Routine GameManager::LandReels(Matrix matrix) {
    // The reels stop on what stood before the gifts, with Santa at the foot of the columns that he will fill.
    board->extraGiftWildTriggeredForCurrentResult = !extras.gifts.empty();
    for (const auto& [position, original] : extras.gifts)
        matrix.at(position % gameConfig.reelCount).at(position / gameConfig.reelCount) = original;
    co_await Slot::GameManager::LandReels(board->WithSantaColumns(std::move(matrix), extras.expandedWilds));
}

Routine GameManager::PresentSanta() {
    constexpr float introSeconds = 2;
    if (extras.expandedWilds.empty()) co_return;
    client.audio->Play("santa");
    for (const int column : extras.expandedWilds) board->ShowSanta(column);
    co_await WaitRealtime(introSeconds);
}

Routine GameManager::PresentGifts() {
    if (extras.gifts.empty()) co_return;
    std::vector<GiftDrop> drops;
    for (const auto& [position, original] : extras.gifts)
        drops.push_back({.cell = board->CellNode(position),
                         .onSanta = board->IsSantaShown(position % gameConfig.reelCount),
                         .landed = [board = board, position, gift = javuConfig.giftSymbolId] {
                             if (board) board->SetCell(position, gift);
                         }});
    co_await sleigh->Deliver(std::move(drops));
}

Routine GameManager::PresentResult() {
    const Slot::SpinResult result = *lastResult;
    // Moons that trigger or pay are heard as the presentation begins, though only a trigger plays them.
    if (extras.awardsFreeGames || extras.scatterTriggered || extras.scatterWin > 0) client.audio->Play("moon");
    // A win is heard with it, before Santa and the gifts; within free games, only a free game that won itself.
    if (runs.IsInFreeSpins() ? result.winAmount > 0 : ShownWin(result) > 0) client.audio->Play("win");
    const double win = winCelebration.WinOf(result);
    const bool celebrates = !runs.IsInFreeSpins() && winCelebration.IsBigWin(win);
    // The readout counts up from here, alongside Santa, the gifts and the boxes; a big win's waits for its panel.
    const double from = runs.IsInFreeSpins() ? result.freeSpinData.totalRoundWin - win : 0;
    const double to = ShownWin(result);
    if (!celebrates && to > 0 && std::abs(to - from) > 0.0000001) {
        counted = to;
        counting = StartRoutine(CountUp(from, to));
    }
    co_await PresentSanta();
    co_await PresentGifts();
    // The moons that start free games play once, unless Santa stands over a reel.
    const bool santaStands =
        std::ranges::any_of(extras.expandedWilds, [this](int column) { return board->IsSantaShown(column); });
    if (extras.awardsFreeGames && !santaStands)
        co_await board->PlayFreeGameMoonTriggerAnimation(extras.scatterPositions);

    wallet.SetBalance(result.balance - wallet.HeldBack());
    // A readout that counts ends on the same amount by itself.
    const auto showWin = [this, &result] {
        if (!counting) ShowWin(ShownWin(result));
    };
    // Moons that pay without a trigger are boxed with the lines, in no turn of their own.
    const std::vector<int> paidMoons =
        extras.scatterWin > 0 && !extras.awardsFreeGames ? extras.scatterPositions : std::vector<int>();
    // Free games that start without Santa show their moons alone, with no boxes or lines after them.
    const bool movesToFreeGames = extras.awardsFreeGames && extras.expandedWilds.empty();
    const bool hasLines = win > 0 && !movesToFreeGames && (!result.winLines.empty() || !paidMoons.empty());
    // A big win's readout waits for its panel; a win with lines counts up beside them.
    if (!celebrates && !hasLines) showWin();
    if (celebrates) {
        const double stake = GetTotalPay(), ratio = MultipleOf(win, stake);
        Log::Info("[GameManager] {0} selected: win {1} / total bet {2} = {3}x (server payload totalMultiplier: {4}).",
                  ratio >= BigWinPanel::superBigWinRatio ? "SuperBigWin" : "BigWin", FormatNumber(win, "0.####"),
                  FormatNumber(stake, "0.####"), FormatNumber(ratio, "0.####"),
                  FormatNumber(extras.totalMultiplier, "0.####"));
        bigWins->SetDecimalPlaces(extras.winDecimals);
        winCelebration.CelebrateIfBig(win);
    }
    // In the base game the boxes over Santa's reels wait for the end of the round, after any big-win panel.
    if (hasLines && !runs.IsInFreeSpins() && !extras.expandedWilds.empty()) {
        showWin();
        co_await winCelebration.WaitForCelebration();
        std::set<int> positions;
        for (const WinLine& line : result.winLines) positions.insert(line.positions.begin(), line.positions.end());
        positions.insert(paidMoons.begin(), paidMoons.end());
        board->ShowSantaWinBoxes(positions);
        co_return;
    }
    if (hasLines) {
        WinShow show = ShowFor(result);
        show.alsoBoxed = paidMoons;
        show.onLineShown = [board = board, decimals = extras.winDecimals](const WinLine& line) {
            if (board) board->ShowReelLineWinAmount(line, decimals);
        };
        // A pay line that the board cannot draw shows its boxes alone.
        if (!javuConfig.paysWays)
            show.showsLine = [board = board, paylines = paylines](const WinLine& line) {
                if (paylines && paylines->HasLine(line.lineId)) return true;
                if (board) board->ReportMissingWinLineVisual(line.lineId);
                return false;
            };
        // All the boxes stand their time together.
        show.countUpSeconds = runs.IsInFreeSpins() ? freeGameBoxSeconds : allWinBoxesSeconds;
        show.countUp = [](float) {};
        const double boxesShown = Clock::Time();
        co_await board->ShowWins(result.winLines, show);
        // In free games the boxes stand their time from when they show, the count-up within it.
        const double boxesStood = Clock::Time() - boxesShown;
        if (runs.IsInFreeSpins() && boxesStood < freeGameBoxSeconds)
            co_await Wait(float(freeGameBoxSeconds - boxesStood));
    }
    showWin();
    co_await winCelebration.WaitForCelebration();
}

} // namespace Platform::Games::SL_JAVU
