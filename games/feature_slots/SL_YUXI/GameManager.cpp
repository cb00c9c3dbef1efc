#include "GameManager.h"

#include "InitDataConverter.h"
#include "SkeletalAnimation.h"

namespace Platform::Games::SL_YUXI {
namespace {

Slot::RoundOptions Rules() {
    return {.stake = Slot::Stake::BetTimesDivisor,
            .spinLine = freeSpinRequestLine,
            .normalSpinDuration = 2,
            .turboSpinDuration = 1,
            .quickSpinCycleDuration = 0.1f,
            // A spin turns for the least time of the speed it started at; a speed chosen meanwhile only picks how
            // it lands.
            .readsSpeedOnce = true,
            .hurriesOnSpeedChange = false,
            .winMeasure = Slot::WinMeasure::SpinWin,
            .winNeedsLines = true,
            .ratioBase = Slot::RatioBase::Stake,
            .WinThreshold = 5,
            .bigWinDelay = 1.5f,
            // The big win's box sounds itself.
            .bigWinCue = "",
            .autoPlayCounted = Slot::CountedAt::End,
            // A change of bet closes an open symbol card.
            .betClosesCard = true};
}

constexpr float winCountDuration = 0.8f;

bool StartsRespins(const Outcome& outcome) {
    return outcome.zazuVudor && outcome.zazuVudor->triggered && outcome.zazuVudor->inRespin &&
           outcome.zazuVudor->remainingRespins > 0;
}

} // namespace

GameManager::GameManager(const Slot::Client& client, SlotView& view, SlotFeatureController& board,
                         BigWinPresentation& popup, Paytable paytable)
    : Slot::GameManager(client, view, popup, Rules()), view(view), board(board), popup(popup),
      paytable(std::move(paytable)) {
    view.speedNow = [self = Ref(this)] {
        if (!self) return Landing::Normal;
        switch (self->turns.Speed()) {
        case Slot::SpinSpeed::Turbo: return Landing::Turbo;
        case Slot::SpinSpeed::QuickSpin: return Landing::Quick;
        default: return Landing::Normal;
        }
    };
    board.onFreeGamesCollected = [self = Ref(this)] {
        if (self) self->CommitServerBalance();
    };
}

// Messages

Slot::GameInit GameManager::ReadInit(const Json& message) {
    const auto init = ReadMessage<InitData>(message);
    config = InitDataConverter::ConvertToGameConfig(init);
    view->SetConfig(config);
    return {config, init.player->balance.value_or(0), init.jackpotData.values};
}

void GameManager::OnInitialized() { paytable.Update(config); }

Slot::SpinResult GameManager::ReadResult(const Json& message) {
    Outcome read = InitDataConverter::ConvertServerResponseToSpinResult(message, wallet.Balance(), config);
    const bool startsRespins = StartsRespins(read);
    const bool awards = read.spin.freeSpinData.isTriggered;
    // A retrigger's games are held back until it is presented.
    retriggered = 0;
    if (runs.IsInFreeSpins() && awards) {
        retriggered = std::max(0, read.serverSpinsRemaining - std::max(runs.FreeSpinCounts().remaining - 1, 0));
        read.spin.freeSpinData.heldBack = retriggered;
    }
    read.spin.hasFeature = startsRespins || awards;
    // Only a plain round shows the server's balance as it ends; features show it at their own points.
    if (runs.IsInFreeSpins() || startsRespins || awards) read.spin.balance = wallet.Balance();
    board->SetTrainsHeldBack(startsRespins);
    board->SetBarrelsHeldBack(startsRespins);
    board->Prepare(read.placements);
    // The scatters' trains pull in with the reels, and the wins wait for them; not when the respins come.
    view->ConfigureTrainLandingAnimations(!startsRespins);
    view->ConfigureTrainLandingWinSequence(!startsRespins, 1, !startsRespins && !awards);
    outcome = read;
    return read.spin;
}

Slot::CardContent GameManager::DescribeSymbol(int symbolId) const {
    // What a symbol is, by the configuration's ids, by its entry, or by its name; also for a symbol without pays.
    const Slot::SymbolInfo* known = config.FindSymbol(symbolId);
    const std::string name = NormalizeSymbolName(known ? known->name : "");
    const bool zazuVudor =
        Contains(name, "zazuvudor") ||
        std::ranges::find(config.zazuVudorTriggerSymbolIds, symbolId) != config.zazuVudorTriggerSymbolIds.end();
    const bool wild = symbolId == config.wildSymbolId || (known && known->isWild) || Contains(name, "wild");
    const bool scatter = !zazuVudor && (symbolId == config.scatterSymbolId || (known && known->isScatter) ||
                                        Contains(name, "freegame") || Contains(name, "scatter"));
    if (zazuVudor)
        return {.text = fmt::format("{0} or more Bonus Symbol mixed Trigger Zazu Vudor Respin",
                                    std::max(1, config.zazuVudorMinTrigger)),
                .isProse = true};
    if (wild) return {.text = "Substitutes for all Symbols except Scatter", .isProse = true};
    if (scatter)
        return {.text =
                    fmt::format("{0} or more scattered triggers the FreeGame", std::max(1, config.freeGameMinTrigger)),
                .isProse = true};
    if (!known) return {};
    std::string text;
    int count = known->minMatch > 0 ? known->minMatch + int(known->multipliers.size()) - 1 : config.reelCount;
    for (const double multiplier : known->multipliers) {
        if (!text.empty()) text += '\n';
        text += fmt::format("<color=#FFC700>X{0}</color> {1}", count--,
                            FormatNumber(wallet.BetAmount() * multiplier, "0.00##"));
    }
    return {.text = text};
}

// Balance

void GameManager::CommitServerBalance() { wallet.SetBalance(client.session->ServerBalance()); }

void GameManager::OnServerBalanceSync(double amount) {
    // While a result is shown or a feature runs, a pushed balance waits for the next point that shows the server's.
    if (IsAtRest() && !runs.IsInFreeSpins() && !isInRespins && !LastResult())
        Slot::GameManager::OnServerBalanceSync(amount);
}

Slot::SpinResult GameManager::FinishRound() {
    Slot::SpinResult result = Slot::GameManager::FinishRound();
    if (!runs.IsInFreeSpins() && !result.freeSpinData.isTriggered) CommitServerBalance();
    outcome.reset();
    return result;
}

// In free games the readout holds the total that it counted, which a game that won nothing leaves as it stood.
double GameManager::ShownWin(const Slot::SpinResult& result) const {
    return runs.IsInFreeSpins() ? freeSpinWinCounted : Slot::GameManager::ShownWin(result);
}

void GameManager::ShowWinAtRoundEnd(const Slot::SpinResult& result) {
    // A free games' total still counting up after respins ends on it by itself.
    if (!(runs.IsInFreeSpins() && winCount.IsActive())) Slot::GameManager::ShowWinAtRoundEnd(result);
}

void GameManager::EndFailedRound(const RoundFailure& failure) {
    isInRespins = respinsTurning = false;
    view->StopWinAnimations();
    board->ResetFeatures();
    board->SetDarkBackground(false);
    view->SetLayout(GridLayout::Base);
    Slot::GameManager::EndFailedRound(failure);
    // Free games that wait to play a refused one again keep the balance held for their end.
    if (runs.IsFreeSpinHalted()) return;
    // An answer that could not be used still moved the wallet; the server's last word is what shows.
    ShowServerBalance();
}

// The round

Answer<Json> GameManager::StartSpin() {
    winCount.Kill();
    return Slot::GameManager::StartSpin();
}

Routine GameManager::CountWin(double from, double target) {
    winCount.Kill();
    const auto show = [ui = client.ui, target](double value) {
        if (ui) ui->UpdateWinDisplay(value, FormatCount(value, target), true);
    };
    show(from);
    winCount = Tweens::Number(this, from, target, winCountDuration, show).SetEase(Ease::Linear).SetRealTime();
    co_await winCount;
    // The exact amount, in the decimals that it counted in.
    client.ui->UpdateWinDisplay(target, FormatCount(target, target), true);
}

Routine GameManager::PresentResult() {
    const Slot::SpinResult result = *lastResult;
    const double win = winCelebration.WinOf(result);
    // The controls stay the round's while trains land and until every winning symbol has made its first pass, however
    // the routine ends.
    struct FirstPassHold {
        bool& holds;
        explicit FirstPassHold(bool& holds) : holds(holds) { holds = true; }
        ~FirstPassHold() { holds = false; }
    };
    std::optional<FirstPassHold> hold(std::in_place, holdsForFirstPass);
    // A running autoplay's stop is off from the landing on: a win that starts no free games gives it back with its
    // first pass, or a big one as its presentation completes, and any other round as it ends.
    holdsAutoPlayStop = true;
    // Trains and barrels land with the reels, and the wins wait for them.
    co_await WaitUntil([this] { return !board->HasActiveLandings(); });
    co_await view->WaitForTrainLandingAnimationsBeforeWins();
    // Free games' wins add up on the readout: to the server's running total when it is ahead, else by the win; a game
    // that wins nothing leaves the total as it stands. Their end shows the larger of the server's total and this one.
    if (!runs.IsInFreeSpins()) freeSpinWinCounted = 0;
    const double serverTotal = result.freeSpinData.totalRoundWin;
    const bool counts = win > 0 && !result.winLines.empty();
    const double from = runs.IsInFreeSpins() ? freeSpinWinCounted : 0;
    // A free game's win that no line pays adds to the readout all the same.
    const bool addsUp = runs.IsInFreeSpins() && !counts && result.winAmount > 0;
    const double to = !runs.IsInFreeSpins() ? win
                      : !counts && !addsUp  ? from
                      : serverTotal > from  ? serverTotal
                      : counts              ? from + win
                      : addsUp              ? from + result.winAmount
                                            : from;
    if (runs.IsInFreeSpins()) {
        freeSpinWinCounted = to;
        lastResult->freeSpinData.totalRoundWin = std::max(serverTotal, freeSpinWinCounted);
    }
    if (addsUp && to > from) StartRoutine(CountWin(from, to));
    if (!counts) co_return;
    winCelebration.CelebrateIfBig(win);
    if (!winCelebration.IsBigWin(win)) PlayResultWinSound(result);
    if (result.freeSpinData.isTriggered && !runs.IsInFreeSpins()) {
        co_await CountWin(from, to);
    } else {
        StartRoutine(CountWin(from, to));
        co_await view->ShowWins(result.winLines, ShowFor(result));
    }
    hold.reset();
    const bool startsFreeGames = result.freeSpinData.isTriggered && !runs.IsInFreeSpins();
    if (!winCelebration.IsBigWin(win) && !startsFreeGames) holdsAutoPlayStop = false;
    co_await winCelebration.WaitForCelebration();
    // A big win's presentation gives it back as it completes.
    if (!startsFreeGames) holdsAutoPlayStop = false;
}

void GameManager::PlayResultWinSound(const Slot::SpinResult& result) {
    std::set<int> ids;
    const int columns = std::max(int(result.resultMatrix.size()), 1);
    for (const WinLine& line : result.winLines) {
        ids.insert(line.symbolId);
        for (const int position : line.positions) {
            const int column = position % columns, row = position / columns;
            if (position >= 0 && column < int(result.resultMatrix.size()) &&
                row < int(result.resultMatrix[column].size()))
                ids.insert(result.resultMatrix[column][row]);
        }
    }
    int wilds = 0, donkeys = 0, boots = 0, others = 0;
    for (const int id : ids) {
        const Slot::SymbolInfo* symbol = config.FindSymbol(id);
        const std::string name = NormalizeSymbolName(symbol ? symbol->name : "");
        static const std::set<std::string> cards = {"a", "ace", "k", "king", "q", "queen", "j", "jack"};
        if (id == config.wildSymbolId || (symbol && symbol->isWild) || name == "wild") ++wilds;
        else if (name == "donkey") ++donkeys;
        else if (name == "boots" || name == "boot") ++boots;
        else if (!cards.contains(name)) ++others;
    }
    const bool pure = others == 0;
    if (pure && wilds > 0 && donkeys == 0 && boots == 0) client.audio->Play("win-wild");
    else if (pure && donkeys > 0 && wilds == 0 && boots == 0) client.audio->Play("win-donkey");
    else if (pure && boots > 0 && wilds == 0 && donkeys == 0) client.audio->Play("win-boots");
    else client.audio->Play("win");
}

Routine GameManager::PresentFeatures() {
    const Outcome current = *outcome;
    if (StartsRespins(current)) {
        co_await PlayRespins(current);
        co_return;
    }
    // The trains that pulled in on the scatters celebrate the trigger.
    co_await view->PlayFreeGameTrainTriggerAnimation();
    if (runs.IsInFreeSpins() && retriggered > 0) {
        // The games won count from the press of the start panel, or at its end in any case.
        const auto award = [self = Ref(this)] {
            if (self && self->retriggered > 0) self->runs.AwardFreeSpins(std::exchange(self->retriggered, 0));
        };
        co_await board->PlayRetrigger(retriggered, award);
        award();
    }
}

// Respins

ZazuVudorTier GameManager::ResolveZazuVudorTier(const ZazuVudorData& respin, const Matrix& board) {
    if (!Trim(respin.mode).empty()) {
        if (InitDataConverter::ContainsToken(respin.mode, "ULTIMATE")) return ZazuVudorTier::Ultimate;
        if (InitDataConverter::ContainsToken(respin.mode, "MEGA")) return ZazuVudorTier::Mega;
        if (InitDataConverter::ContainsToken(respin.mode, "GOLD_BURST")) return ZazuVudorTier::Cold;
    }
    int highest = 0;
    for (const auto& column : board)
        for (const int id : column)
            if (id >= firstGoldId && id <= lastGoldId) highest = std::max(highest, id);
    return highest == 13 ? ZazuVudorTier::Ultimate : highest == 12 ? ZazuVudorTier::Mega : ZazuVudorTier::Cold;
}

std::optional<Matrix> GameManager::GetZazuVudorEntryMatrix(ZazuVudorTier tier, const ZazuVudorData& respin,
                                                           const Matrix& board) {
    const auto fills = [](const std::optional<Matrix>& matrix, int reels) {
        return matrix && HasColumns(*matrix, reels);
    };
    switch (tier) {
    case ZazuVudorTier::Mega:
        if (fills(respin.expandedMatrix, boardReels)) return *respin.expandedMatrix;
        if (HasColumns(board, boardReels)) return board;
        return std::nullopt;
    case ZazuVudorTier::Ultimate:
        if (fills(respin.expandedMatrix, boardReels) && fills(respin.secondaryExpandedMatrix, boardReels)) {
            Matrix joined(respin.expandedMatrix->begin(), respin.expandedMatrix->begin() + boardReels);
            joined.insert(joined.end(), respin.secondaryExpandedMatrix->begin(),
                          respin.secondaryExpandedMatrix->begin() + boardReels);
            return joined;
        }
        if (HasColumns(board, 2 * boardReels)) return board;
        return std::nullopt;
    default: return HasColumns(board, 5) ? std::optional(board) : std::nullopt;
    }
}

Matrix GameManager::RespinBoard(ZazuVudorTier tier, const Outcome& respin) const {
    if (respin.zazuVudor && tier != ZazuVudorTier::Cold)
        if (auto board = GetZazuVudorEntryMatrix(tier, *respin.zazuVudor, {})) return *board;
    return respin.spin.resultMatrix;
}

Routine GameManager::PlayRespins(Outcome trigger) {
    static constexpr std::array tierNames = {"Cold", "Mega", "Ultimate"};
    const ZazuVudorData& respin = *trigger.zazuVudor;
    const ZazuVudorTier tier = ResolveZazuVudorTier(respin, trigger.spin.resultMatrix);
    const std::optional<Matrix> entry = GetZazuVudorEntryMatrix(tier, respin, trigger.spin.resultMatrix);
    const auto refuse = [this] {
        client.popups->ShowServerError("The Zazu Vudor layout could not be displayed. Please reconnect and try again.");
    };
    if (!entry) {
        Log::Error("[GameManager] The server did not provide a valid {0} Zazu Vudor entry matrix.",
                   tierNames.at(std::size_t(tier)));
        refuse();
        co_return;
    }
    if (!runs.IsInFreeSpins() && trigger.spin.freeSpinData.isTriggered)
        pendingFreeSpins = trigger.spin.freeSpinData.spinsAwarded;
    // In autoplay the trigger's round waits out the pause between rounds, and any big win, before the respins; the
    // run is put aside with the round, and its next round starts as they end.
    if (runs.IsAutoPlaying()) {
        co_await Wait(PauseBeforeNextRound());
        co_await winCelebration.WaitForCelebration();
    }
    isInRespins = true;
    runs.SetAutoPlayAsideForFeature();
    client.audio->Play("respin-trigger");
    if (!co_await view->PlayZazuVudorTriggerPresentation(tier, *entry)) {
        Log::Error("[GameManager] The server-provided Zazu Vudor entry matrix could not be applied.");
        refuse();
        co_await board->EndZazuVudorPresentation();
        isInRespins = false;
        co_return;
    }
    board->SetRespinCount(std::max(respin.remainingRespins, 0));

    Outcome last = trigger;
    while (last.zazuVudor && last.zazuVudor->inRespin && last.zazuVudor->remainingRespins > 0) {
        co_await Wait(0.3f);
        co_await winCelebration.WaitForCelebration();
        respinsTurning = true;
        client.ui->OnSpinStarted();
        board->WishGoodLuck();
        view->StartZazuVudorRespin();
        const double started = Clock::Time();
        const Json message = co_await client.session->Request<Json>(
            "SPIN", {{"betIndex", wallet.BetIndex()}, {"isFreeSpin", true}},
            {.ids = options.resultIds, .sentLine = SpinRequestLine(options.spinLine, wallet.BetIndex(), true)});
        // A respin turns as long as a spin would at the speed chosen.
        const float least = turns.Speed() == Slot::SpinSpeed::QuickSpin ? options.quickSpinCycleDuration
                            : turns.Speed() == Slot::SpinSpeed::Turbo   ? options.turboSpinDuration
                                                                        : options.normalSpinDuration;
        if (const double left = least - (Clock::Time() - started); left > 0) co_await Wait(float(left));
        Expect(message["success"].AsBool(), "a successful respin");
        last = InitDataConverter::ConvertServerResponseToSpinResult(message, wallet.Balance(), config);
        co_await view->StopZazuVudorRespin(RespinBoard(tier, last));
        // The board turns into the respin's: trains and barrels stay, leave or come.
        board->Prepare(last.placements);
        board->RevealAllFeatures();
        co_await WaitUntil([this] { return !board->HasActiveLandings(); });
        if (last.zazuVudor) {
            board->SetPrizes(last.zazuVudor->prizes);
            board->SetRespinCount(std::max(last.zazuVudor->remainingRespins, 0));
        }
        if (!runs.IsInFreeSpins() && last.spin.freeSpinData.isTriggered)
            pendingFreeSpins = std::max(pendingFreeSpins, last.spin.freeSpinData.spinsAwarded);
    }

    respinsTurning = false;
    const double total = last.serverTotalRoundWin > 0 ? last.serverTotalRoundWin : last.spin.winAmount;
    co_await view->PlayZazuVudorFinalPresentation(
        total,
        // The readout leaves its good luck as the collection begins, at 0.
        [ui = client.ui](double collected) {
            if (ui) ui->UpdateWinDisplay(std::max(collected, 0.0), true);
        },
        [self = Ref(this)] {
            if (self && !self->runs.IsInFreeSpins()) self->CommitServerBalance();
        });
    if (!runs.IsInFreeSpins()) CommitServerBalance();
    co_await board->EndZazuVudorPresentation();
    isInRespins = false;

    // The round that triggered them ends as the respins do: free games that they won start now, and inside free games
    // the counts are the last respin's.
    Slot::SpinResult& ending = *lastResult;
    ending.winAmount = total;
    ending.grandTotalWin = total;
    if (runs.IsInFreeSpins()) {
        // The readout counts from the free games' earlier total to their new one, from which their next wins count
        // on; a total that did not grow leaves it as the collection left it.
        if (last.serverTotalRoundWin > freeSpinWinCounted)
            StartRoutine(CountWin(std::exchange(freeSpinWinCounted, last.serverTotalRoundWin), freeSpinWinCounted));
        Slot::FreeSpinData& counts = ending.freeSpinData;
        counts.isTriggered = false;
        counts.spinsRemaining = last.serverSpinsRemaining;
        counts.spinsUsed = last.serverSpinsUsed;
        counts.totalRoundWin = last.serverTotalRoundWin;
        counts.isRoundOver = last.isRoundOver;
    } else if (pendingFreeSpins > 0) {
        ending.freeSpinData.isTriggered = true;
        ending.freeSpinData.spinsAwarded = std::exchange(pendingFreeSpins, 0);
    }
}

Slot::ControlState GameManager::Controls() const {
    using Shown = Slot::ControlState::Shown;
    if (popup->IsSpecialWinActive()) return {runs.IsAutoPlaying() ? Shown::AutoPlayStop : Shown::Spin};
    if (board->IsAwaitingStart()) return {Shown::Nothing};
    // While a panel announces, retriggers or ends free games, the spin button stands dimmed in the spin place.
    if (board->IsPresenting() && !runs.IsAutoPlaying()) return {Shown::Spin, false};
    // Respins turn by themselves, as free games do: the stop button stands dimmed in the spin place.
    if (respinsTurning && !runs.IsAutoPlaying()) return {Shown::Stop, false};
    return Slot::GameManager::Controls();
}

} // namespace Platform::Games::SL_YUXI
