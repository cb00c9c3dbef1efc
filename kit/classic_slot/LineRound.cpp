/*
 * Reads a line slot's init and answers and keeps the count and wins of its free games on top of
 * `GameManager`. `ReadLineInit` comes first, because the config it stores is needed to convert
 * each answer. `ReadLineResult` then fills `current`, which `Triggers`, the counting and the
 * panels read. The feature's wins outlive `EndFreeSpins`, whose panel shows them, and are cleared
 * in `CompleteFreeSpinPresentation`.
 */
#include "kit/classic_slot/LineRound.h"

#include "kit/classic_slot/Interface.h"

namespace Kit::Classic {
namespace {

RoundOptions WithFreeGames(RoundOptions options) {
    // Set before the base class receives the options, and over whatever the caller had put there.
    options.hasFreeGames = true;
    options.spinLine = freeSpinRequestLine;
    return options;
}

} // namespace

Label& WritePaysRow(Node& page, int symbolId, Vec2 pictureSize, std::string name, const std::string& pays) {
    Node& row = Row(page, "Symbol", {.anchor = Anchor::Across, .size = {0, 150}, .spacing = 24});
    Picture(row, "Picture", {.size = pictureSize, .sprite = fmt::format("symbol/{}", symbolId)});
    return Text(row, std::move(name), {.size = {560, 140}, .text = pays, .fontSize = 32, .wrap = true});
}

LineRound::LineRound(const RoundParts& parts, RoundOptions options, LineReelView& reelView, FreeGamesPanels& freeGames)
    : GameManager(parts, WithFreeGames(std::move(options))), view(reelView), panels(freeGames) {
    // The view gets callbacks rather than copies, so it sees each new config and result. They hold
    // `this`, so the round must live as long as the view may call them.
    view->round = ViewRound([this]() -> const GameConfig& { return gameConfig; }, [this] { return Triggers(); });
}

void LineRound::DescribeSymbols(Slot::SymbolInfoCard& card, SymbolCardTexts texts) {
    // Symbol, bet and reel count are read when a card is asked for, so the pays follow a bet
    // changed since.
    card.describe = [this, texts = std::move(texts)](int id) {
        return SymbolCard(gameConfig.FindSymbol(id), bets.BetAmount(), gameConfig.reelCount, texts);
    };
}

GameManager::Setup LineRound::ReadLineInit(const Json& message, GameConfig defaults) {
    const InitData init = ReadMessage<InitData>(message);
    gameConfig = InitDataConverter::ConvertToGameConfig(init, message, std::move(defaults));
    Expect(message["player"].IsObject(), "an init with its player");
    if (init.jackpotData.values) ui->UpdateJackpotDisplay(*init.jackpotData.values);
    ui->UpdateLineCountDisplay(gameConfig.paylineCount);
    // `gameConfig` must be filled by now, since the view's layout and `WriteRules` both depend on
    // it.
    view->OnConfigured();
    if (ui->rulesContent) {
        // Emptied first, so a second init replaces the paytable instead of adding another below
        // it.
        ui->rulesContent->DestroyChildren();
        WriteRules(*ui->rulesContent);
    }
    return {
        .bets = gameConfig.availableBets, .lines = gameConfig.paylineCount, .balance = init.player.balance.value_or(0)};
}

void LineRound::ReadLineResult(const Json& message, int rows, const char* expected) {
    Expect(message["payload"].IsObject(), "Spin response is missing payload data.");
    // Converted into a local and checked before the move, so a refused answer doesn't replace the
    // last result.
    SpinResult result = InitDataConverter::ConvertServerResponseToSpinResult(ReadMessage<ServerSpinResponse>(message),
                                                                             Balance(), gameConfig);
    Expect(int(result.outcome.matrix.size()) == view->ReelCount() &&
               std::ranges::all_of(result.outcome.matrix,
                                   [rows](const std::vector<int>& reel) { return int(reel.size()) == rows; }),
           expected);
    current = std::move(result);
    // These follow the move because both work from `current`.
    if (Triggers()) ui->SetFreeGamesButtonLock(true);
    if (isInFreeSpins) CountFreeSpin();
}

void LineRound::CountFreeSpin() {
    // `Triggers` also guards the optional behind `freeSpinData`. A negative award counts as 0, so
    // the total never falls here.
    if (Triggers()) totalFreeSpinsAwarded += std::max(0, current.freeSpinData->spinsAwarded);
    totalFreeSpinWin += current.outcome.winAmount;
    ShowFreeSpinCount();
}

void LineRound::ShowFreeSpinCount() {
    freeGames.CountFreeSpinsLeft(current.serverSpinsRemaining);
    freeGamesWonAgain = Triggers() ? std::max(current.freeSpinData->spinsAwarded, 0) : 0;
    // A spin that wins 5 more games leaves the panel's count alone;
    // `ContinueFreeSpinsAfterRetrigger` updates it after the announcement. A trigger that awards
    // none still updates it here.
    if (freeGamesWonAgain < 1) panels->UpdateFreeSpinCount(freeSpinsRemaining);
}

Routine LineRound::PresentLineWins(WinPresentation presentation) {
    if (isInFreeSpins) panels->UpdateRunningWin(RunningWin());
    co_await PresentWins(std::move(presentation));
}

Routine LineRound::CelebrateAward() {
    view->AnimateAllScatters(2);
    // The scatters play in the view's own routine, so this wait alone decides how long the round
    // is held.
    co_await Wait(2.0);
}

Routine LineRound::AnnounceFreeSpins(double featureWin, bool resumes) {
    audio->Play("free-games-music");
    ui->SetFreeGamesButtonLock(true);
    co_await panels->OnFreeSpinsStarted(freeSpinsRemaining, freeGamesTriggerWin, featureWin, resumes);
}

Routine LineRound::ContinueFreeSpinsAfterRetrigger(int spins) {
    co_await panels->OnFreeSpinsRetriggered(spins);
    panels->UpdateFreeSpinCount(freeSpinsRemaining);
}

Routine LineRound::EndFreeSpins() {
    // Only the counts are cleared, as the panel below still needs the wins. By default a trigger
    // win of 4 and free games worth 10 show as 4, 10 and 14.
    freeSpinsRemaining = totalFreeSpinsAwarded = 0;
    audio->Play("music");
    co_await panels->OnFreeSpinsEnded(FreeGamesGameWin(), totalFreeSpinWin, FreeGamesTotalWin());
}

void LineRound::CompleteFreeSpinPresentation() {
    totalFreeSpinWin = freeGamesTriggerWin = 0;
    // Taken before `UpdateBalanceDisplay`, so the display has the server's figure; the controls
    // come back last, once everything shown is up to date.
    balance = session->ServerBalance();
    ui->SetFreeGamesButtonLock(false);
    ui->UpdateBalanceDisplay();
    ui->UpdateWinDisplay(0);
    ui->EnableControlsAfterWinAnimation();
}

} // namespace Kit::Classic
