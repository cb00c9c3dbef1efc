#pragma once

#include "kit/classic_slot/FreeGamesPanels.h"
#include "kit/classic_slot/GameManager.h"
#include "kit/classic_slot/LineConverter.h"
#include "kit/classic_slot/LineReelView.h"

namespace Kit::Classic {

/// A row "Symbol" of a paytable (`LineRound::WriteRules`): the picture of a symbol, so large, beside its pays in the
/// label `name`.
Label& WritePaysRow(Node& page, int symbolId, Vec2 pictureSize, std::string name, const std::string& pays);

/// The round of a five-reel line slot on the line records, its reels a `LineReelView` and its free games told on
/// `FreeGamesPanels`. It keeps the init's config and the result under way, and counts the free games: those left,
/// used and awarded, their running win and the win of the spin that awarded them (`RoundOptions::hasFreeGames`); an
/// award is celebrated by every scatter for two loops.
class LineRound : public GameManager {
public:
    LineRound(const RoundParts& parts, RoundOptions options, LineReelView& view, FreeGamesPanels& panels);

    bool IsPresenting() const override { return panels->IsBusy() || GameManager::IsPresenting(); }
    const GameConfig& Config() const { return gameConfig; }
    /// The state of its free games that the server sent with the last result, where it keeps one.
    const std::optional<ServerFreeGamesState>& CurrentFreeGamesState() const { return current.freeGames; }

protected:
    /// The card of a tapped symbol: the scatter's and the wild's texts, the others' pays at the bet.
    void DescribeSymbols(Slot::SymbolInfoCard& card, SymbolCardTexts texts);
    /// Reads the init over `defaults`, shows its jackpots and lines, lets the view lay itself out for them, and has the
    /// paytable written again.
    Setup ReadLineInit(const Json& message, GameConfig defaults = {});
    /// The paytable, on the interface's rules page, emptied for it each time the init has told the pays. The page's
    /// own title names it.
    virtual void WriteRules(Node& /*page*/) const {}
    /// Reads an answer into `current`, refused unless it fills the view's reels with `rows` rows each (`expected` says
    /// so). An award locks the free-games button; a free spin's result is counted.
    void ReadLineResult(const Json& message, int rows, const char* expected);
    /// A free spin's result: the games won again, the running win, and `ShowFreeSpinCount`.
    virtual void CountFreeSpin();
    /// The games left, used and won again; the panel shows the count, unless games were won again, which their
    /// announcement shows.
    void ShowFreeSpinCount();
    bool Triggers() const { return current.freeSpinData && current.freeSpinData->isTriggered; }
    /// Shows the pending result's wins as `PresentWins` does; during free spins their panel shows the running win as
    /// each lands, whatever it won and however it is shown.
    Routine PresentLineWins(WinPresentation presentation);
    bool AwardsFreeGames() const override { return Triggers(); }
    Routine CelebrateAward() override;
    /// The server's count of the games left.
    void OnFreeSpinClosed(const Outcome&) override { freeSpinsRemaining = current.serverSpinsRemaining; }

    /// The free-games music, the free-games button locked, and the start panel until START.
    Routine AnnounceFreeSpins(double featureWin, bool resumes);
    /// The panels announce the games won again, which the count takes in from START on, not from the next result.
    Routine ContinueFreeSpinsAfterRetrigger(int spins) override;
    /// The end panel counts this win before the free games' own: by default that of the spin that awarded them.
    virtual double FreeGamesGameWin() const { return freeGamesTriggerWin; }
    /// The end panel's total: by default its game win and the free games' own.
    virtual double FreeGamesTotalWin() const { return FreeGamesGameWin() + totalFreeSpinWin; }
    Routine EndFreeSpins() override;
    /// The take shows what the server holds, and the round's win is done.
    void CompleteFreeSpinPresentation() override;

    Ref<LineReelView> view;
    Ref<FreeGamesPanels> panels;
    GameConfig gameConfig;
    /// The result of the round under way, with what the round's record leaves out.
    SpinResult current;
    double freeGamesTriggerWin = 0;
};

} // namespace Kit::Classic
