#include "GameManager.h"

namespace Platform::Games::SL_ZOWI {
namespace {

Slot::RoundOptions Rules() {
    Slot::RoundOptions rules = Presenter::StandardRules();
    rules.ratioBase = Slot::RatioBase::Stake;
    rules.WinThreshold = 20;
    // The popup sounds the big win, a second after the reels have landed, as the lines would come.
    rules.bigWinCue = "";
    rules.bigWinDelay = 1;
    // A free spin counts itself off as it starts; the server's count follows once its reels are down.
    rules.countsFreeSpinAtStart = true;
    // A reel more than the board's is passed over.
    rules.passesOverExtraReels = true;
    return rules;
}

const Presenter::SymbolCardTexts symbolCardTexts{.wild = "Substitutes for all symbols except Cat Statue and BONUS.",
                                                 .scatter = "3 / 4 / 5 anywhere award 7 / 9 / 11 free games.",
                                                 .bonus =
                                                     "One BONUS on each of reels 2, 3 and 4 starts Treasure Hunt Map.",
                                                 .overDescriptions = true};

/// The pays of a symbol that the init gives none.
const Presenter::DefaultPayouts& GetGildedWhiskersDefaultPayout() {
    static const Presenter::DefaultPayouts table = [] {
        Presenter::DefaultPayouts pays;
        for (const int id : {3, 4, 5, 6}) pays[id] = {{5, 30}, {4, 15}, {3, 8}};
        pays[7] = {{5, 100}, {4, 50}, {3, 10}};
        pays[8] = {{5, 300}, {4, 150}, {3, 30}};
        pays[9] = {{5, 200}, {4, 100}, {3, 20}};
        pays[10] = {{5, 500}, {4, 250}, {3, 50}};
        pays[11] = {{5, 400}, {4, 200}, {3, 40}};
        return pays;
    }();
    return table;
}

/// An entry names the board bonus.
bool HasTreasureHunt(const Json& value) {
    const std::optional<std::vector<std::string>> features = Presenter::TextList(value);
    if (!features) return false;
    return std::ranges::any_of(*features, [](const std::string& name) {
        const std::string lower = ToLower(name);
        return Contains(lower, "treasure") || Contains(lower, "bonus");
    });
}

} // namespace

GameManager::GameManager(const Slot::Client& client, SlotView& reels, Slot::WinPopup& winPopup,
                         Presenter::Paytable paytable)
    : Presenter::GameManager(client, reels, winPopup, Rules()), view(reels), paytable(std::move(paytable)) {
    bonusGoesFirst = true;
    countsSpinPlayed = true;
    // The board credits the readout as it pays, so the popup of a lost link stands over the board's last balance.
    lostLinkShowsBonusBalance = true;
    cardTexts = symbolCardTexts;
}

void GameManager::OnBetChanged() { paytable.Update(gameConfig, wallet.BetAmount()); }

Slot::GameInit GameManager::ReadInit(const Json& message) {
    const auto init = ReadMessage<InitData>(message);
    Expect(init.player.has_value(), "a player");
    // A symbol that is no record at all cannot be read as one with its defaults.
    for (const Json& symbol : message["uiData"]["paylines"]["symbols"].Items())
        Expect(!symbol.IsNull(), "a record for every symbol");
    Slot::GameConfig config =
        Presenter::ConvertToGameConfig(init.gameData, init.uiData, init.features.scatter,
                                       init.features.wildSubstitution, wildId, catId, GetGildedWhiskersDefaultPayout());
    const ServerFeatures& features = init.features;
    KeepDescriptions(init.uiData);
    scatterSymbolId = config.scatterSymbolId;
    // Without settings of its own the board keeps the game's: maps of id 2, three of them, none in free spins.
    const TreasureHuntSettings hunt =
        features.treasureHunt.value_or(TreasureHuntSettings{.minTriggerCount = 3, .disabledDuringFreeGames = true});
    if (features.treasureHunt) {
        const auto size = [](const std::optional<std::vector<int>>& list) {
            return list ? std::to_string(list->size()) : std::string();
        };
        Log::Info("[BonusManager] InitFromConfig: initialChances={0}, mapTiles={1}, goldenCoinPrizes={2}, "
                  "purpleCoinPrizes={3}",
                  hunt.initialChances, hunt.mapTiles.size(), size(hunt.goldenCoinPrizes), size(hunt.purpleCoinPrizes));
    }
    bonusSymbolId = hunt.bonusSymbolId.value_or(0) > 0 ? *hunt.bonusSymbolId : fallbackBonusId;
    tiles = hunt.mapTiles;
    initialChances = hunt.initialChances;
    disabledDuringFreeGames = hunt.disabledDuringFreeGames;
    requiredMaps = hunt.minTriggerCount >= 1 ? hunt.minTriggerCount : 3;
    slotView->anticipatedSymbols = {scatterSymbolId, bonusSymbolId};
    // Two golden cats hold every later reel; a map on the first two reels holds the third, and a second by the third
    // the fourth.
    slotView->holdsAfter = [cats = scatterSymbolId, maps = bonusSymbolId](int column,
                                                                          const std::map<int, int>& landed) {
        const auto count = [&landed](int id) {
            const auto found = landed.find(id);
            return found == landed.end() ? 0 : found->second;
        };
        return count(cats) >= 2 || (column == 1 && count(maps) >= 1) || (column == 2 && count(maps) >= 2);
    };
    // Symbol 0 is a wild whatever the init says, and so is every symbol that it makes one: each stays in free spins.
    // Under a sticky wild: any symbol that is neither wild nor special.
    slotView->stickySymbols = {wildId};
    slotView->plainSymbols.clear();
    const std::vector<int>& wilds = features.wildSubstitution.wildSymbolIds;
    const auto isWild = [&config, &wilds](int id) {
        const Slot::SymbolInfo* symbol = config.FindSymbol(id);
        return id == wildId || id == config.wildSymbolId || std::ranges::find(wilds, id) != wilds.end() ||
               (symbol && symbol->isWild);
    };
    for (const Slot::SymbolInfo& symbol : config.symbols)
        if (isWild(symbol.id) && std::ranges::find(slotView->stickySymbols, symbol.id) == slotView->stickySymbols.end())
            slotView->stickySymbols.push_back(symbol.id);
    for (const ServerSymbolInfo& symbol : init.uiData.paylines.symbols)
        if (!isWild(symbol.id) && symbol.id != scatterSymbolId && symbol.id != bonusSymbolId && symbol.id != catId)
            slotView->plainSymbols.push_back(symbol.id);
    resumedFreeSpins = std::max(features.freeSpinsRemaining, 0);
    resumesBoard = features.treasureHuntActive || hunt.triggered || HasTreasureHunt(features.activeFeature);
    // A balance that is not a finite amount of 0 or more shows as 0.
    const double balance = init.player->balance.value_or(0);
    return {std::move(config), IsValidBalance(balance) ? balance : 0, init.jackpotData.values};
}

void GameManager::OnInitialized() {
    paytable.ShowLineCount(gameConfig.paylineCount);
    // Every init starts afresh, and goes on with what the server says is still open.
    resuming.Stop();
    StartAfresh();
    // A board that the init resumes starts from its first tile.
    huntStart.reset();
    balanceSyncedDuringSpin = false;
    spinStartBalance = wallet.Balance();
    if (noWinShade) noWinShade->SetActive(false);
    if (resumesBoard || resumedFreeSpins > 0)
        resuming = StartRoutine(Resume(std::exchange(resumedFreeSpins, 0), std::exchange(resumesBoard, false)));
}

Routine GameManager::Resume(int spins, bool boardBonus) {
    // Free spins under way are back in their own look and music at once; an open board plays before them.
    const auto enterFreeSpins = [this, spins] {
        round = Presenter::FreeGameRound::FromTrigger(spins, 0, 1);
        runs.AwardFreeSpins(spins);
        if (showFreeLook) showFreeLook();
    };
    if (spins > 0 && !boardBonus) enterFreeSpins();
    if (boardBonus && bonus) co_await PlayBonus(InitialChances(), int(tiles.size()), false);
    if (spins <= 0) co_return;
    if (boardBonus) enterFreeSpins();
    co_await Wait(0.3f);
    StartPlaying();
}

Routine GameManager::AnnounceBonus() {
    // The maps that won it play once, heard as the golden cats' trigger is, and stay lit over the dark grid until the
    // board covers it.
    co_await slotView->PlayTriggerAnimation(bonusSymbolId, "scatter-trigger", true);
}

int GameManager::AwardedSpins(const Slot::SpinResult& result, const Presenter::ResultFeatures& found) const {
    // Nothing adds to free spins that run.
    if (runs.IsInFreeSpins()) return 0;
    // A trigger that the server tells gives its count, and nothing without one: the cats do not count then.
    if (found.freeGamesTriggered)
        return found.spinsAwarded > 0 ? found.spinsAwarded : std::max(found.serverSpinsRemaining, 0);
    if (found.serverSpinsRemaining >= 1) return found.serverSpinsRemaining;
    const int cats = CountScatterSymbols(result.resultMatrix);
    return cats >= 5 ? 11 : cats == 4 ? 9 : cats == 3 ? 7 : 0;
}

Slot::SpinResult GameManager::ReadSpin(const Json& message, Presenter::ResultFeatures& found) {
    const auto response = ReadMessage<ServerSpinResponse>(message);
    Expect(response.payload.has_value(), "a payload");
    const ServerPayload& payload = *response.payload;
    const double win = std::isfinite(payload.winAmount) ? std::max(payload.winAmount, 0.0) : 0;
    const auto valid = [](std::optional<double> amount) {
        return amount && IsValidBalance(*amount) ? amount : std::nullopt;
    };
    const std::optional<double> total = valid(payload.grandTotalWin) ? payload.grandTotalWin : valid(payload.totalWin);
    const std::optional<double> sent = response.player ? response.player->balance : std::nullopt;
    double balance = sent.value_or(-1);
    if (!IsValidBalance(balance)) {
        const double totalPay = runs.IsInFreeSpins() ? 0 : GetTotalPay();
        balance = std::max(GetSpinFallbackBaseBalance(totalPay, win) - totalPay + win, 0.0);
    }
    Slot::SpinResult result{.resultMatrix =
                                Presenter::ResultMatrix(payload.matrix, response.matrix, gameConfig.rowCount),
                            .winAmount = win,
                            .grandTotalWin = win,
                            .balance = balance};
    balanceSyncedDuringSpin = false;
    result.winLines = Presenter::ConvertLineWins(payload.lineWins, gameConfig.reelCount, gameConfig.rowCount);
    // The free spins left: the first count above none, else the second (none given is none), else a scatter's award
    // when it or the payload says that free spins were won.
    const std::optional<ServerScatter>& scatter = payload.scatter ? payload.scatter : response.scatter;
    found.serverSpinsRemaining = payload.freeSpinsRemaining.value_or(0) >= 1
                                     ? *payload.freeSpinsRemaining
                                     : std::max(payload.freespinCount.value_or(0), 0);
    if (scatter) {
        found.freeGamesTriggered = scatter->freeGamesTriggered;
        found.spinsAwarded = scatter->spinsAwarded;
        if (found.serverSpinsRemaining == 0 && (scatter->freeGamesTriggered || payload.isFreeSpinTriggered))
            found.serverSpinsRemaining = std::max(scatter->spinsAwarded, 0);
    }
    huntStart.reset();
    found.totalWin = total.value_or(0);
    found.serverTotalRoundWin = total;
    // Free spins that the board stays out of count no maps.
    if (disabledDuringFreeGames && runs.IsInFreeSpins()) return result;
    // The count is told, but the server's word alone starts the board.
    const int required = requiredMaps;
    int maps = 0;
    for (const std::vector<int>& reel : result.resultMatrix) maps += int(std::ranges::count(reel, bonusSymbolId));
    Log::Info("Checking bonus symbols in resultMatrix- Count = {0}, Required = {1}", maps, required);
    const std::optional<TreasureHuntData>& hunt = payload.treasureHunt ? payload.treasureHunt : response.treasureHunt;
    const bool board = payload.treasureHuntActive || payload.bonusTriggered || payload.isBonusTriggered ||
                       (hunt && hunt->triggered) || HasTreasureHunt(payload.triggeredFeatures) ||
                       HasTreasureHunt(payload.activeFeature);
    if (board) {
        Log::Info("[TreasureHunt] Feature Triggered! (Bonus symbols: {0}, Server triggered: {1})", maps, "True");
        if (hunt && hunt->triggered) huntStart = hunt;
        found.bonusPicks = InitialChances();
        found.bonusPrizes = std::max(int(tiles.size()), 1);
    }
    return result;
}

Routine GameManager::PresentResult() {
    const Slot::SpinResult result = *lastResult;
    const double win = winCelebration.WinOf(result);
    wallet.SetBalance(result.balance);
    client.ui->UpdateWinDisplay(ShownWin(result));
    // A wild that lands in free spins stays for the rest of them.
    if (runs.IsInFreeSpins()) slotView->KeepWilds();
    // The popup comes first, and the cells play once it has closed.
    if (winCelebration.IsBigWin(win)) {
        winCelebration.CelebrateIfBig(win);
        co_await winCelebration.WaitForCelebration();
    }
    // In autoplay and free spins a big win's popup is all the presentation that it gets.
    const bool celebrated = winCelebration.IsBigWin(win) && ShowFor(result).isUnattended;
    // The big win has had its own sound, and golden cats that win free spins sound theirs.
    // The lines sound a win's sound only when there is a win to hear; lines at a win of 0 still show.
    view->soundsLines = win > 0 && !winCelebration.IsBigWin(win) && !result.freeSpinData.isTriggered;
    if (!result.winLines.empty() && !celebrated) co_await reels->ShowWins(result.winLines, ShowFor(result));
    // A win without lines, and not big, is heard alone, as late as the lines would come.
    else if (win > 0 && !winCelebration.IsBigWin(win) && !result.freeSpinData.isTriggered) {
        co_await Wait(view->winLook.winPresentationDelay);
        slotView->sound->PlayNormalWin();
    }
    if (win <= 0 && result.winLines.empty() && !result.hasFeature && !result.freeSpinData.isTriggered && noWinShade) {
        noWinShade->SetActive(true);
        Tweens::Fade(*noWinShade, 0, 0);
        Tweens::Fade(*noWinShade, 1, 0.25f);
    }
}

void GameManager::OnServerBalanceSync(double amount) {
    if (!IsValidBalance(amount)) {
        Log::Warning("[GameManager] Ignoring invalid balance sync value: {0}", amount);
        return;
    }
    if (turns.IsSpinning() && !lastResult) {
        if (!std::exchange(balanceSyncedDuringSpin, true)) spinSyncDrop = 0;
        if (amount < wallet.Balance()) spinSyncDrop = wallet.Balance() - amount;
    }
    Presenter::GameManager::OnServerBalanceSync(amount);
}

double GameManager::GetSpinFallbackBaseBalance(double totalPay, double winAmount) const {
    constexpr double near = 0.000001;
    const double now = wallet.Balance();
    if (!balanceSyncedDuringSpin) return now;
    const double staked = std::max(spinStartBalance - totalPay, 0.0);
    const double settled = std::max(spinStartBalance - totalPay + winAmount, 0.0);
    if (std::abs(now - staked) <= near || std::abs(now - settled) <= near) return spinStartBalance;
    return totalPay > 0 && std::abs(spinSyncDrop - totalPay) <= near ? now + totalPay : now;
}

Answer<Json> GameManager::StartSpin() {
    spinStartBalance = wallet.Balance();
    balanceSyncedDuringSpin = false;
    if (noWinShade) {
        Tweens::Kill(*noWinShade);
        noWinShade->SetActive(false);
    }
    return Presenter::GameManager::StartSpin();
}

void GameManager::OnRoundEnded(const Slot::SpinResult& result) {
    Presenter::GameManager::OnRoundEnded(result);
    if (!runs.IsInFreeSpins() || result.freeSpinData.isRoundOver) slotView->ClearStickyWilds();
}

Slot::ControlState GameManager::Controls() const {
    if (spinAreaTaken) return {Slot::ControlState::Shown::Nothing, false};
    return Presenter::GameManager::Controls();
}

} // namespace Platform::Games::SL_ZOWI
