/*
 * Runs the game's rounds on top of the shared presenter, from the server's messages to the reels,
 * the pig meters and the paytable. ReadInit and ReadSpin turn an answer into the shared records
 * and, on the way, the server's symbol ids into the game's own, so the code after them compares
 * against Symbols alone. ReadSpin also stores the payload and latches a trigger; OnResultArrived
 * and PresentResult then work from that stored state, so they need the answer read first. The pig
 * round stays readable after its last spin, until another trigger or a failed round replaces it.
 */
#include "GameManager.h"

#include "kit/presenter_slot/Records.h"

namespace Platform::Games::SL_SV {
namespace InitDataConverter {

// Expects symbols already in the game's own ids, as ReadInit takes them over first; the ids are
// copied here as they stand.
Slot::GameConfig ConvertToGameConfig(const InitData& init) {
    Expect(!init.gameData.bets.empty(), "a bet");
    Expect(!init.uiData.paylines.symbols.empty(), "symbols");
    Slot::GameConfig config;
    config.reelCount = 5;
    config.rowCount = 3;
    config.paylines = init.gameData.lines;
    // The server's own count when it sends no lines, whatever it is: the rules page tells it as it stands.
    config.paylineCount = init.gameData.lines.empty() ? init.gameData.totalLines : int(init.gameData.lines.size());
    config.availableBets = init.gameData.bets;
    // The stake: the credit divisor, else 25.
    config.creditDivisor = init.gameData.creditDivisor > 0 ? init.gameData.creditDivisor : 25;
    for (const ServerSymbolInfo& symbol : init.uiData.paylines.symbols) {
        Slot::SymbolInfo info{.id = symbol.id, .name = symbol.name, .isWild = EqualsIgnoreCase(symbol.name, "wild")};
        // multipliers and matchCounts run in parallel: both must grow together, because the symbol
        // card finds a pay's match count by the pay's index.
        for (const auto& [count, pays] : Presenter::ReadPayRuns(symbol.name, symbol.payout)) {
            info.multipliers.push_back(pays);
            info.matchCounts.push_back(count);
        }
        config.symbols.push_back(std::move(info));
    }
    return config;
}

// Splits at the first comma, so "1,2" is row 1 and column 2. No range is checked here: "9,9" reads
// as a cell too, and the caller judges it by what FlatPosition returns.
std::optional<std::pair<int, int>> TryParseCell(const std::string& cell) {
    const auto comma = cell.find(',');
    if (comma == std::string::npos) return std::nullopt;
    const std::optional<int> row = ParseInt(std::string_view(cell).substr(0, comma));
    const std::optional<int> column = ParseInt(std::string_view(cell).substr(comma + 1));
    if (!row || !column) return std::nullopt;
    return std::pair{*row, *column};
}

// The ids in the result are still the server's; ReadSpin takes them over afterwards. The server's
// balance wins over a reckoned one. Without it the win is added to currentBalance, 100 and a win
// of 5 giving 105, and no stake is taken off here.
Slot::SpinResult ConvertServerResponseToSpinResult(const ServerSpinResponse& response, double currentBalance,
                                                   const Slot::GameConfig& config) {
    const ServerPayload payload = response.payload.value_or(ServerPayload());
    // Whatever cannot be read is told and lands as symbol 0, and without a row five reels of it: the round goes on.
    Slot::SpinResult result{
        .resultMatrix = Slot::ConvertReelsToMatrix(response.matrix.value_or(Slot::ServerMatrix()), Slot::BadCells::Zero,
                                                   {.reelCount = 5, .rowCount = config.rowCount}),
        .winAmount = std::max(payload.winAmount, 0.0),
        .grandTotalWin = payload.winAmount,
        .balance = response.player && response.player->balance ? *response.player->balance
                                                               : currentBalance + std::max(payload.winAmount, 0.0)};
    // A bad cell costs the line only that cell: "1,2" and "x" leave a line with one position. Only
    // a line with no cell left is dropped, and its amount still counts, since winAmount above
    // comes from the payload and not from the lines.
    for (const ServerLineWin& line : payload.lineWins) {
        std::vector<int> positions;
        for (const std::string& text : line.positions) {
            const auto cell = TryParseCell(text);
            const int flat = cell ? Slot::FlatPosition(cell->first, cell->second, config.reelCount) : -1;
            if (flat < 0)
                Log::Error("[InitDataConverter] Line {0} has an unusable position '{1}' — skipped.", line.lineIndex,
                           text);
            else positions.push_back(flat);
        }
        // A line without a cell to show, for want of cells or of any that reads, is none.
        if (positions.empty()) {
            Log::Error("[InitDataConverter] Line {0} produced no usable positions — dropped.", line.lineIndex);
            continue;
        }
        result.winLines.push_back(
            {.lineId = line.lineIndex, .symbolId = line.symbolId, .positions = positions, .winAmount = line.winAmount});
    }
    return result;
}

} // namespace InitDataConverter

NamedSymbols NamedSymbols::Read(const std::vector<Presenter::ServerSymbolInfo>& symbols) {
    static const std::array<std::pair<const char*, int>, 5> names{{{"wild", Symbols::wild},
                                                                   {"mystery", Symbols::mystery},
                                                                   {"bluecoin", Symbols::blueCoin},
                                                                   {"yellowcoin", Symbols::yellowCoin},
                                                                   {"redcoin", Symbols::redCoin}}};
    // Starts from the default table, so a name that the server does not send keeps the game's own
    // id.
    NamedSymbols named;
    for (const Presenter::ServerSymbolInfo& symbol : symbols)
        for (const auto& [name, own] : names)
            if (ToLower(symbol.name) == name) named.serverIds[own] = symbol.id;
    return named;
}

// Say the game's wild is 10, the server's wild is 3, and neither number belongs to another named
// symbol. The server's 3 becomes 10 by the first loop. The server's 10, some other symbol, finds
// its number taken and moves to 3 by the second.
int NamedSymbols::Own(int id) const {
    for (const auto& [own, server] : serverIds)
        if (server == id) return own;
    // A symbol whose id is one of the game's own that another symbol took moves to that symbol's id in turn, so no two
    // of the server's symbols become one.
    for (std::size_t step = 0; step < serverIds.size(); ++step) {
        // The limit on steps ends the walk even where entries lead round in a circle, as they can
        // when two names share one server id.
        const auto taken = serverIds.find(id);
        if (taken == serverIds.end() || taken->second == id) break;
        id = taken->second;
    }
    return id;
}

void NamedSymbols::TakeOver(std::vector<Presenter::ServerSymbolInfo>& symbols) const {
    for (Presenter::ServerSymbolInfo& symbol : symbols) symbol.id = Own(symbol.id);
}

// Must run once for each answer: Own is no fixed point, and a second pass could turn an id that is
// already the game's into another symbol's. The payload's lineWins keep the server's ids, as the
// lines to show were copied into the result before.
void NamedSymbols::TakeOver(Slot::SpinResult& result, ServerPayload& payload) const {
    for (std::vector<int>& reel : result.resultMatrix)
        for (int& id : reel) id = Own(id);
    for (WinLine& line : result.winLines) line.symbolId = Own(line.symbolId);
    for (ServerMysteryReveal& reveal : payload.mysteryReveals) reveal.revealedSymbolId = Own(reveal.revealedSymbolId);
    for (ServerCoinOverlay& coin : payload.coinOverlays) coin.coinId = Own(coin.coinId);
}

// The symbol may be null: a wild known by its id alone still gets its text, any other gets an
// empty card. The server's description is escaped so that its characters are not read as markup,
// while the pays below use colour tags on purpose.
Slot::CardContent SetupCardContent(const Slot::SymbolInfo* symbol, int symbolId, int wildSymbolId,
                                   const std::string& description, double bet) {
    const bool isWild =
        symbolId == wildSymbolId || (symbol && (symbol->isWild || Contains(ToLower(symbol->name), "wild")));
    if (isWild)
        return {.text = description.empty() ? "Substitutes for all symbols except the Blue, Yellow and Red Piggy."
                                            : EscapeMarkup(description),
                .isProse = true};
    // Any other symbol has its pays at the bet, or nothing.
    if (!symbol || symbol->multipliers.empty()) return {};
    // One row for each pay, multiplier times bet: a multiplier of 2.5 for five of a kind at a bet
    // of 2 reads X5 and 5.
    std::string text;
    for (int index = 0; index < int(symbol->multipliers.size()); ++index) {
        if (!text.empty()) text += '\n';
        text += fmt::format("<color=#FFC700>X{}</color>   {}", Slot::MatchCountAt(*symbol, index),
                            FormatNumber(symbol->multipliers[index] * bet, "0.###"));
    }
    return {.text = std::move(text)};
}

namespace {

// Starts from the standard rules, so whatever is not set here stays as they have it. A free
// function, because the constructor needs the result for its base before any member exists.
Slot::RoundOptions Rules() {
    Slot::RoundOptions options = Presenter::StandardRules();
    // The win popup opens by the multiple of the total stake from its lowest tier, 0, up.
    options.WinThreshold = 0;
    options.ratioBase = Slot::RatioBase::Stake;
    // The presentation asks for the popup after its first pass.
    options.bigWinDelay = 0;
    options.firstFreeSpinDelay = 1;
    options.stopsInFreeSpins = true;
    return options;
}

} // namespace

GameManager::GameManager(const Slot::Client& client, SlotView& reels, Slot::WinPopup& winPopup,
                         PigMeterController& pigMeters, Paytable paytable)
    : Presenter::GameManager(client, reels, winPopup, Rules()), reelView(reels), pigMeters(pigMeters),
      paytable(std::move(paytable)) {
    // The view asks for the popup through this and learns from the answer whether the win was big
    // enough for one. It captures this, so the view must not call it once the manager is gone.
    reels.showPopup = [this](double win) {
        winCelebration.CelebrateIfBig(win);
        return winCelebration.IsBigWin(win);
    };
}

Slot::GameInit GameManager::ReadInit(const Json& message) {
    auto init = ReadMessage<InitData>(message);
    Expect(init.player.has_value(), "a player");
    // The order matters: the table is read from the server's ids before they are overwritten, and
    // the config and the descriptions are made after, so that both go by the game's own ids.
    named = NamedSymbols::Read(init.uiData.paylines.symbols);
    named.TakeOver(init.uiData.paylines.symbols);
    Slot::GameConfig config = InitDataConverter::ConvertToGameConfig(init);
    KeepDescriptions(init.uiData);
    // Kept for OnInitialized, which seeds the meters with them at the wallet's bet.
    initFeatures = init.features;
    return {std::move(config), init.player->balance.value_or(0), std::nullopt};
}

void GameManager::OnInitialized() {
    paytable.ShowLineCount(gameConfig.paylineCount);
    pigMeters->SeedFromInit(initFeatures, wallet.BetAmount());
}

void GameManager::OnBetChanged() {
    pigMeters->RefreshJackpotTexts(wallet.BetAmount());
    paytable.Update(gameConfig, wallet.BetAmount());
}

// The intro is cut before the reels are asked to stop, because TurnReels does not end while it
// still plays.
void GameManager::RequestStop() {
    if (runs.IsInFreeSpins() && turns.IsSpinning() && stopIntro) stopIntro();
    Presenter::GameManager::RequestStop();
}

// The intro runs beside the reels' turn, not before it, and this routine ends only when both are
// done. freeSpinStarted is called first, so its listener has run before the intro begins.
Routine GameManager::TurnReels(std::optional<Answer<Json>> answer) {
    RoutineHandle intro;
    if (runs.IsInFreeSpins() && freeSpinStarted) freeSpinStarted();
    if (runs.IsInFreeSpins() && spinIntro) intro = StartRoutine(spinIntro());
    co_await Presenter::GameManager::TurnReels(std::move(answer));
    co_await intro;
}

Slot::SpinResult GameManager::ReadSpin(const Json& message, Presenter::ResultFeatures& found) {
    const auto response = ReadMessage<ServerSpinResponse>(message);
    Slot::SpinResult result =
        InitDataConverter::ConvertServerResponseToSpinResult(response, wallet.Balance(), gameConfig);
    // Stored whole, since OnResultArrived, which gets no arguments, takes the reveals, coins and
    // jackpots from here.
    payload = response.payload.value_or(ServerPayload());
    named.TakeOver(result, payload);
    // An answer without its count has none left, as the record's default gives it; one below none has none.
    found.serverSpinsRemaining = std::max(payload.freeSpinsRemaining.value_or(0), 0);
    LatchFreeSpinTrigger(result, found);
    // LatchFreeSpinTrigger has just set latched to 0 if a free spin was played, so the trigger
    // spin itself is never recorded here; its win is in the round from FromTrigger. The meters are
    // kept from the last spin alone.
    if (latched == 0 && runs.IsInFreeSpins()) {
        pigRound.RecordSpin(result.winAmount, std::max(found.serverSpinsRemaining, 0));
        if (found.serverSpinsRemaining < 1) pigRound.finalMeters = payload.meters;
    }
    return result;
}

void GameManager::LatchFreeSpinTrigger(const Slot::SpinResult& result, Presenter::ResultFeatures& found) {
    // latched is a set of PigFeature bits, 0 for no trigger. Features named during free spins are
    // ignored, and with latched at 0 the running pigRound is left untouched.
    latched = runs.IsInFreeSpins() ? 0 : PigFeatures::Parse(payload.triggeredFeatures);
    found.freeGamesTriggered = latched != 0;
    found.spinsAwarded = std::max(found.serverSpinsRemaining, 0);
    if (latched != 0)
        pigRound = FreeSpinRound::FromTrigger(latched, payload.freeSpinsRemaining.value_or(0), payload.meters,
                                              result.winAmount);
}

int GameManager::AwardedSpins(const Slot::SpinResult&, const Presenter::ResultFeatures& found) const {
    if (runs.IsInFreeSpins() || !found.freeGamesTriggered) return 0;
    // A trigger without spins still asks for its first free spin, as the server's round expects.
    return std::max(found.spinsAwarded, 1);
}

void GameManager::OnResultArrived() {
    // A missing count is taken as 0, so a free spin whose answer leaves it out is treated as the
    // last.
    const bool lastFreeSpin = runs.IsInFreeSpins() && payload.freeSpinsRemaining.value_or(0) < 1;
    reelView->ShowMysteryLockers(payload.mysteryReveals);
    reelView->ShowCoinOverlays(payload.coinOverlays, payload.meters, lastFreeSpin);
    pigMeters->SetPendingJackpotAwards(payload.jackpotWin, payload.yellowFSCollections);
}

Routine GameManager::PresentResult() {
    if (latched != 0) pigMeters->EnterTriggerState(latched);
    // A copy, so that everything after the waits below still works from the result that this
    // presentation began with.
    const Slot::SpinResult result = *lastResult;
    const double win = winCelebration.WinOf(result);
    wallet.SetBalance(result.balance);
    client.ui->UpdateWinDisplay(ShownWin(result));
    {
        // Let go however the presentation ends: in its turn, or cut short by a lost link or a failed round.
        struct Holds {
            bool& flag;
            ~Holds() { flag = false; }
        } holds{isPresentingWin};
        // Set by the amount alone: lines shown at a win of 0 do not hold the controls.
        isPresentingWin = result.winAmount > 0;
        // A round that names its lines shows them, at a win of 0 too.
        if (!result.winLines.empty()) {
            co_await reelView->ShowWins(result.winLines, ShowFor(result));
        } else if (win > 0) {
            // A win without lines has its popup alone.
            co_await Wait(reelView->winPresentationDelay);
            winCelebration.CelebrateIfBig(win);
        }
        // Waited for inside the scope, so the flag falls only once the popup has gone. The
        // jackpots are cleared after the scope and are not held by it.
        co_await winCelebration.WaitForCelebration();
    }
    co_await ProcessSpecialFeaturesAfterWin();
}

Routine GameManager::ProcessSpecialFeaturesAfterWin() {
    if (pigMeters->HasAwardedJackpotsToClear()) co_await pigMeters->ClearAwardedJackpots();
    else pigMeters->SyncPendingJackpotCollections();
}

Slot::CardContent GameManager::DescribeSymbol(int symbolId) const {
    // The symbol named wild, the last of them, else the game's own.
    int wildSymbolId = Symbols::wild;
    for (const Slot::SymbolInfo& symbol : gameConfig.symbols)
        if (symbol.isWild) wildSymbolId = symbol.id;
    return SetupCardContent(gameConfig.FindSymbol(symbolId), symbolId, wildSymbolId, DescriptionOf(symbolId),
                            wallet.BetAmount());
}

// This is no routine, so the overlay's fade is started and not waited for. latched must be tested
// before it is cleared, as it tells whether the pigs were put into their trigger state.
void GameManager::EndFailedRound(const RoundFailure& failure) {
    reelView->StopCoinFlights();
    StartRoutine(reelView->FadeOutOverlay(0));
    Presenter::GameManager::EndFailedRound(failure);
    if (latched != 0) pigMeters->ResetPigs();
    latched = 0;
    pigRound = {};
}

} // namespace Platform::Games::SL_SV
