/*
 * Runs the round between the server's messages and the reels: an answer is read into the shared
 * round state, its wins are shown, and free games are awarded and started from it. Wherever the
 * server sends its own state of the free games, its counts and amounts replace the local ones,
 * which otherwise are carried on from spin to spin. Amounts and counts taken from that state are
 * held at zero or above. The same state decides when the controls are locked and when a spin may
 * start.
 */
#include "GameManager.h"

#include "kit/classic_slot/Interface.h"
#include "kit/slot_client/InfoPage.h"

namespace Platform::Games::SL_WUXA {
namespace {

// The symbol card and the rules page share these texts, so both describe the scatter and the wild
// alike.
const SymbolCardTexts symbolTexts{.scatter = "3 or more Scatter Symbols Activate Free Games",
                                  .wild = "SUBSTITUTES FOR ALL SYMBOLS EXCEPT SCATTER"};

} // namespace

GameManager::GameManager(const RoundParts& parts, SlotView& slotView, Slot::SymbolInfoCard& card,
                         FreeGamesPanels& freeGames)
    : LineRound(parts,
                {.normalSpinDuration = 0,
                 .turboSpinDuration = 0,
                 .quickSpinCycleDuration = 0,
                 .readsMinimumEachFrame = false,
                 .hurriesOnQuickSpeed = false,
                 .autoPlayWinMinimum = 0,
                 .fallbackLines = 40,
                 .freeGamesHoldBalance = true},
                slotView, freeGames) {
    DescribeSymbols(card, symbolTexts);
    parts.ui.OpenJackpotsOnPress();
}

bool GameManager::AreFreeSpinControlsLocked() const {
    // The flags cover free games that wait or run; the two tests of the last result also lock the
    // controls while its wins are still showing, when the flags may not be set yet.
    return isInFreeSpins || waitingForFreeSpinStart || freeGamesUnderWay ||
           (lastResult && current.freeSpinData && current.freeSpinData->isTriggered) ||
           (lastResult && current.freeGames && current.freeGames->active && current.serverSpinsRemaining > 0);
}

GameManager::Setup GameManager::ReadInit(const Json& message) { return ReadLineInit(message); }

Outcome GameManager::ReadResult(const Json& message) {
    // The reels read five columns of the configured rows; any other grid cannot be shown.
    ReadLineResult(message, gameConfig.rowCount, "a matrix of five reels of the configured rows");
    // ReadLineResult has to run first, as it fills the current result from which the outcome is
    // taken.
    return current.outcome;
}

bool GameManager::MaySpin() const {
    if (waitingForFreeSpinStart) return false;
    // Free spins count as locked themselves, so they are let through before the lock is asked;
    // otherwise no free spin could start.
    return isInFreeSpins || !AreFreeSpinControlsLocked();
}

void GameManager::CountFreeSpin() {
    const std::optional<ServerFreeGamesState>& state = CurrentFreeGamesState();
    if (!state) return LineRound::CountFreeSpin();
    // The old total is kept before the server's replaces it, since a retrigger is worth the
    // difference: a total going from 10 to 15 awards 5 spins.
    const int before = totalFreeSpinsAwarded;
    totalFreeSpinsAwarded = std::max(0, state->totalSpins);
    if (state->retriggered && current.freeSpinData)
        current.freeSpinData->spinsAwarded = std::max(0, totalFreeSpinsAwarded - before);
    // The server's feature win goes first, then its total in cash. Without either, this spin's win
    // is added to the sum so far: 12 and a win of 3 make 15.
    totalFreeSpinWin = std::max(0.0, state->featureWin     ? *state->featureWin
                                     : state->totalWinCash ? *state->totalWinCash
                                                           : totalFreeSpinWin + current.outcome.winAmount);
    ShowFreeSpinCount();
}

// The round after the reels have stopped

Routine GameManager::PresentResult() {
    // The controls come back once the wins' first phase has shown, unless free games hold them.
    co_await PresentLineWins({.show = {.isUnattended = autoPlay.IsAutoPlaying() || isInFreeSpins},
                              .onWin =
                                  [this] {
                                      if (!Triggers()) audio->Play("win-normal");
                                  },
                              .controlsAfterWins = [this] { return !AreFreeSpinControlsLocked(); }});
}

void GameManager::AwardFreeGames() {
    // A session that the server reports running starts the free games even without a new trigger;
    // if it comes without free spin data, the server's remaining spins are the number awarded.
    const bool running = current.ReportsRunningSession();
    if (current.freeSpinData && (current.freeSpinData->isTriggered || running))
        AwardFreeSpins(current.freeSpinData->spinsAwarded);
    else if (running) AwardFreeSpins(current.serverSpinsRemaining);
}

// Free games

void GameManager::AwardFreeSpins(int spins) {
    freeGames.CountNewFreeGames(spins);
    // The server's figures are set before StartFreeGames, so a player who returns goes on in
    // mid-session: 10 in total with 7 remaining means 3 used.
    if (const std::optional<ServerFreeGamesState>& state = CurrentFreeGamesState()) {
        freeSpinsRemaining = std::max(0, state->spinsRemaining);
        totalFreeSpinsAwarded = std::max(0, state->totalSpins);
        freeSpinsUsed = std::max(0, totalFreeSpinsAwarded - freeSpinsRemaining);
        totalFreeSpinWin = std::max(0.0, state->featureWin ? *state->featureWin : state->totalWinCash.value_or(0));
    }
    freeGames.StartFreeGames();
}

Routine GameManager::StartFreeSpins() {
    const std::optional<ServerFreeGamesState>& state = CurrentFreeGamesState();
    const bool resumeExisting = state && state->active && !state->isCompleted;
    const double gameWin = state && state->gameWin ? *state->gameWin : current.outcome.winAmount;
    // This must be set before the announcement, because RunningWin adds it to the free games' own
    // win when the server tells no total.
    freeGamesTriggerWin = std::max(0.0, gameWin);
    co_await AnnounceFreeSpins(RunningWin(), resumeExisting);
    // From here the win readout shows the free games' running win.
    const double running = RunningWin();
    ui->UpdateWinDisplay(running, Interface::WinDecimalPlaces(running));
}

double GameManager::FreeGamesGameWin() const {
    const std::optional<ServerFreeGamesState>& state = CurrentFreeGamesState();
    return state && state->gameWin ? std::max(0.0, *state->gameWin) : freeGamesTriggerWin;
}

double GameManager::RunningWin() const {
    const std::optional<ServerFreeGamesState>& state = CurrentFreeGamesState();
    if (state && state->totalWin) return std::max(0.0, *state->totalWin);
    // Without a server total, a trigger win of 20 and free game wins of 5 show as 25.
    return std::max(0.0, totalFreeSpinWin + freeGamesTriggerWin);
}

double GameManager::FreeGamesTotalWin() const {
    const std::optional<ServerFreeGamesState>& state = CurrentFreeGamesState();
    if (state && state->totalWin) return std::max(0.0, *state->totalWin);
    return LineRound::FreeGamesTotalWin();
}

void GameManager::WriteRules(Node& page) const {
    // The symbols come first.
    for (const SymbolInfo& symbol : gameConfig.symbols) {
        std::string text;
        // Scatter is tested before wild, so a symbol marked as both gets the scatter's text. Other
        // symbols list their pays from the longest match down: with a minimum match of 3 and three
        // multipliers, the rows read 5, 4 and 3.
        if (symbol.isScatter) text = symbolTexts.scatter;
        else if (symbol.isWild) text = symbolTexts.wild;
        else
            for (int index = int(symbol.multipliers.size()) - 1; index >= 0; --index)
                text += fmt::format("{}{} - x{}", text.empty() ? "" : "\n", symbol.minMatch + index,
                                    PlainAmount(symbol.multipliers[index]));
        // The id is clamped to the twelve symbol pictures, 0 to 11, so an id outside them still
        // gets a row.
        WritePaysRow(page, std::clamp(symbol.id, 0, 11), {150, 130}, "Pays", text);
    }
    Slot::Heading(page, fmt::format("{} LINES", gameConfig.paylineCount));
    Slot::Paragraph(
        page, fmt::format("Wins pay from the leftmost reel along the {} lines, as the bet times the figure shown. Only "
                          "the highest win of each line is paid.",
                          gameConfig.paylineCount));
    Slot::Heading(page, "FREE GAMES");
    Slot::Paragraph(
        page, fmt::format("Scatter symbols award {} free games, which may be won again while they play. Free games "
                          "cost nothing; their total is paid when they end.",
                          gameConfig.initialFreeSpins));
}

} // namespace Platform::Games::SL_WUXA
