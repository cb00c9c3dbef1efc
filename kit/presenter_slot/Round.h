#pragma once

#include "kit/presenter_slot/AudioManager.h"
#include "kit/presenter_slot/Records.h"
#include "kit/reels/StripReels.h"
#include "kit/slot_client/GameManager.h"

namespace Kit::Presenter {

/// The link of a presenter-style client: a ping at the connect and every 2 s, a popup that counts from the second miss
/// after the init, 3 s to connect, a repeated hand-off of the same token and address ignored, the background check
/// only from the host's message on the frame clock, and half a second behind the loading popup on the way out.
SessionOptions StandardSession();
/// The stake is the credit divisor times the bet and leaves the balance at once; a refused or unreadable answer puts
/// it back and ends the game's play with "Server Error". No win is big enough for a popup. Free spins start on the
/// trigger's win.
Slot::RoundOptions StandardRules();

/// A free-game round as the client counts it; the server's count of spins left always wins.
struct FreeGameRound {
    static FreeGameRound FromTrigger(int totalSpins, double triggerWin, int multiplier);
    void AddSpins(int spins);
    /// The server's running total of the round counts when it is above the client's sum. The server's count of spins
    /// left, none when below none, raises the total to those left and those used; with `countsSpinPlayed`, the spin
    /// just played counts besides them.
    void RecordSpin(double winAmount, int serverSpinsRemaining, std::optional<double> serverTotalRoundWin = {},
                    bool countsSpinPlayed = false);
    int Remaining() const { return std::max(totalSpins - spinsUsed, 0); }

    int totalSpins = 0;
    int spinsUsed = 0;
    int multiplier = 1;
    /// The trigger's win and every free spin's.
    double accumulatedWin = 0;
    double triggerWin = 0;
    /// The free spins' own wins, with those of any bonus played in them.
    double featureWins = 0;
    /// Taken back from the server, which told only the games left and what the run had won: its trigger's win comes
    /// with its first free game, as the answer's game win.
    bool takenBack = false;
};

/// What one result starts beside its win.
struct ResultFeatures {
    /// The server says that free games were won, and how many; otherwise the scatters on the board decide.
    bool freeGamesTriggered = false;
    int spinsAwarded = 0;
    /// The server's count of free spins left, none when the result gives none.
    int serverSpinsRemaining = 0;
    /// The bonus that the result announces, with its picks and prizes on offer; 0 for none.
    int bonusPicks = 0;
    int bonusPrizes = 0;
    /// The round's amounts by kind, when the server gives them. Free games that the server reports as still open
    /// start from its feature win: what their games won before.
    double gameWin = 0, featureWin = 0, totalWin = 0;
    /// The free games' running total, for a game whose server sends one.
    std::optional<double> serverTotalRoundWin;
};

/// The bonus that a result may announce, played after its win.
class BonusGame : public Component {
public:
    /// Ends when the player has taken the win. `inFreeGames` leaves the controls to the free games.
    virtual Routine Play(int picks, int prizes, bool inFreeGames) = 0;
    double TotalWin() const { return totalWin; }
    /// The balance of the bonus's last answer, if one gave it.
    std::optional<double> LastBalance() const { return lastBalance; }
    /// Ends at once, leaving nothing on the screen, for a game that starts afresh.
    virtual void Cancel() {}

    /// Set by the round for a bonus that gives each answer's balance as it comes: the round keeps it as the player's,
    /// while the readout holds it where the game's options say so.
    std::function<void(double)> onBalance;

protected:
    /// What the bonus has won, and the balance of its last answer that gave one, as the bonus keeps them.
    double totalWin = 0;
    std::optional<double> lastBalance;
};

/// The win channel: the sound of a win on the reels, of a feature's total and of a big win's popup. Stopping it fades
/// them all out over `sfxFadeOutDuration` and then stops them.
struct WinChannel {
    std::vector<std::string> cues = {"win", "total-win", "win-popup"};
    float sfxFadeOutDuration = 0.25f;
};
void StopWin(GameAudio& audio, const WinChannel& channel = {});

/// How the wins of a presenter-style client show. In manual play: first every winning cell with the total on the middle
/// cell of the amount column, then, with two lines or more, each line once with its amount on that column's cell of its
/// row, then the total again and again until the next spin. Without `showsTotal` the lines come in turn at once,
/// without end. Autoplay and free spins show every winning cell once, and a round that starts a feature none: its
/// symbols tell of it.
struct WinLook {
    bool showsTotal = true;
    /// Square markers light over the winning cells, in place of their boxes.
    bool marksSquares = true;
    /// The column whose cells carry the amounts: the third reel.
    int winTextColumnIndex = 2;
    /// A line without a cell in that column carries its amount on its own last cell, not on that column's cell of the
    /// row of it.
    bool amountsOnLastCell = false;
    /// After the first stage, and after each line.
    float phase2LineDelay = 1;
    /// A pass over cells without frames, and the longest that frames may hold one.
    float passSeconds = 1.5f;
    float longestPass = 2.5f;
    /// The short presentation at turbo, or at any speed without the total.
    float shortSeconds = 1.5f;
    /// Between readying the cells of a pass and starting them all together.
    float winAnimationStartDelay = 0;
    /// Between the reels' landing and the wins.
    float winPresentationDelay = 1;
};

/// How one symbol plays when it wins: a sequence of frames over it, or an animation of its rig in its place.
struct SymbolWinAnim {
    int symbolId = 0;
    bool useSkeletal = false;
    /// The bundle's sequence, without a rig.
    std::string frames;
    /// 0 keeps the rate that the frames were drawn for.
    float animationSpeed = 0;
    std::string skeletalAnimation = "Jump";
    /// Empty keeps the rig's skin.
    std::string skeletalSkin;
};

/// The reels of a presenter-style client: they stop column by column, and hold a column back, glowing, once enough of
/// the symbols that start a feature stand on the columns before it.
class SlotView : public StripReels {
public:
    SlotView(Node& area, GameAudio& audio, const StripOptions& options);

    /// The game's sounds by what happens.
    const Ref<AudioManager> sound;
    WinLook winLook;
    WinChannel winChannel;
    /// The lines that show now: all of them, or one in turn; none once the presentation is cleared.
    Event<std::vector<WinLine>> onLinesShown;
    /// By symbol id: the rig "symbol/ID" where the bundle has one, which plays "Jump", else the frames "win/ID". A
    /// symbol without an entry wins lit but still.
    std::vector<SymbolWinAnim> symbolWinAnims;
    /// The rig of each symbol id, none for a symbol without one; the sticky wilds play its "animation" in a loop.
    std::vector<Rig> symbolSkeletons;

    void StartSpin() override;
    /// Reels set at once, in the middle of a spin or not, fall silent.
    void SetInitialMatrix(const Matrix& matrix) override;
    Routine ShowWins(std::vector<WinLine> lines, WinShow show) override;
    /// Ends the presentation, at once.
    void StopWins();
    /// Fades the win channel out: a take or collect, a trigger's start, a new spin over the wins.
    void StopWin();
    /// The symbols that start a feature play with the cue, the rest dimmed, their rigs looping; the win channel fades
    /// out first. It lasts one pass, or `duration` when that is given. Ends at once when none stands on the reels.
    /// With `holds` they go on over the dimmed grid until `StopWins`.
    Routine PlayTriggerAnimation(int symbolId, std::string cue, bool holds = false, float duration = 0);
    /// The cell that carries the total, and that which carries a line's amount: its first cell on the amount column,
    /// else by `amountsOnLastCell`.
    int TotalCell() const;
    int LineCell(const WinLine& line) const;

    /// Two of any of these before a column hold it back, for `anticipation` (`turboAnticipation` at a faster landing);
    /// the second column is never held by them, even when both landed on the first.
    std::vector<int> anticipatedSymbols;
    int anticipationCount = 2;
    /// In place of that rule: whether the column after this one is held, from how many of each of
    /// `anticipatedSymbols` have landed on the columns up to it; asked anew after each column.
    std::function<bool(int column, const std::map<int, int>& landed)> holdsAfter;
    float anticipation = 2.5f;
    float turboAnticipation = 1.0f;
    /// A held column that lands with any of `anticipatedSymbols` on it rings out (`PlayBonusInReel`).
    bool ringsBonusInReel = false;
    /// The anticipation's sound starts anew with each held column's hold and stops at once as the last reel's hold
    /// ends, or, with this, starts as the column before a held one lands and plays on until the reels' own sound
    /// stops, each held column glowing on through its landing and the pause after it.
    bool anticipationRunsWithTheReels = false;
    /// The reels' channel falls silent at once when the last reel has come to rest, whatever its fade left.
    bool silencesReelsAtRest = false;

    Routine Land(Matrix matrix, Landing landing) override;
    /// A stop pressed while the reels land ends the hold under way, or else the next one as it begins: the held column
    /// and those still to come land then, together. The pauses between columns run on, so a landing without a hold
    /// to come goes on as it was.
    void Hurry() override;
    /// A stop has been pressed in this landing.
    bool IsHurried() const { return isHurried; }
    /// The columns that are held back for the matrix, in their order.
    std::vector<int> AnticipatedColumns(const Matrix& matrix) const;
    /// The cells of the symbol, by flat position.
    std::vector<int> PositionsOf(int symbolId) const;
    /// Each wild that shows now stays as a looping copy over its cell, whatever lands under it, until
    /// `ClearStickyWilds`: its rig, or symbol 0's for a wild without one; a picture where neither has a rig.
    void KeepWilds();
    /// The symbols that stay so; empty: the setup's wild alone.
    std::vector<int> stickySymbols;
    /// The copies stand in a layer cut to the reels' window, so that what glows round them stays within the reels.
    bool clipsStickyWilds = false;
    /// What a cell under a sticky wild shows, one at random each time symbols land there: neither wild nor special. The
    /// display matrix keeps the server's. Empty: any filler.
    std::vector<int> plainSymbols;
    void ClearStickyWilds();
    /// What passes by on a turning reel, each as likely: the game's symbols, specials too. Empty: the look's fillers.
    std::vector<int> fillerSymbols;
    /// While a bonus runs no anticipation sounds; turning it on silences the reels at once.
    void SetBonusActive(bool active) { sound->SetBonusActive(active); }

protected:
    int RandomFiller() const override;
    void SetReelSymbols(int column) override;
    float StopDelay(int column, Landing landing) const override;
    Routine StopSingleReel(int column, Landing landing) override;
    /// An id past the pictures is warned of in these games' words and drawn as symbol 0.
    Sprite GetSymbolSprite(int column, int id) const override;
    /// On the reel channel: the spin's sound, which fades out as the last reel starts to land, and each reel's thud.
    void PlaySpinSound() override { sound->StartReelSpin(); }
    void StopSpinSound() override;
    /// The pause after a reel starts to land before the next is let go: none when they land together.
    float PauseAfterReel(Landing landing) const;
    void OnReelStopping(int) override { sound->PlayReelStop(); }

    /// Whether the win is heard as its lines show: not when a feature follows, whose symbols tell of the round.
    virtual bool SoundsWin(const WinShow& show) const { return !show.featureFollows; }

    // The pieces of a presentation, for a game that tells its wins in its own order.

    /// One pass of the cells' frames over the positions, the rest dimmed, with their boxes or markers.
    Routine ShowAndPlay(std::vector<int> positions, bool boxes, bool loopSkeletal = false);
    /// Readies the win animation of every cell, then starts them all in one frame and waits for each to end a pass,
    /// at most `longestPass`; `passSeconds` when none could be readied. A cell under a sticky wild stays as it is.
    Routine PlayWinPass(std::vector<int> positions, bool loopSkeletal = false);
    /// On that cell alone; none with no amount.
    void ShowAmount(int cell, double amount);
    void MarkSquares(const std::vector<int>& positions);
    void ClearWinLook();
    /// The lines' cells that lie on the grid, each once.
    std::vector<int> OnGrid(const std::vector<WinLine>& lines) const;

    /// What runs on after `ShowWins` has ended.
    RoutineHandle presentation;

private:
    const SymbolWinAnim* WinAnimFor(int symbolId);
    Rig SkeletonOf(int symbolId) const;
    void KeepWild(Node& parent, int wild, int position);
    Routine Glow(std::vector<int> columns, Landing landing);
    Routine FadeReelLoop(float after, Landing landing);
    Routine HeldUntil(double start, float at);
    /// The stop press has cut the landing's holds: what is still to land lands now.
    bool IsCut() const;
    Routine CutOff();
    Routine RingOut(int column, float after);
    Routine GoOn(std::vector<WinLine> lines, double total);

    Ref<Node> squareWinHolder;
    /// The symbols that the bundle has pictures for.
    int pictureCount = 0;
    /// Column by column: the marker of a cell is column * rows + row.
    std::vector<Ref<Node>> squares;

    std::vector<int> held;
    std::vector<Ref<Node>> glows;
    std::map<int, Ref<Node>> stickyWilds;
    /// With `clipsStickyWilds`: where the copies stand, made on first use.
    Ref<Node> stickyLayer;
    std::map<int, SymbolWinAnim> winAnimById;
    Landing landingNow = Landing::Normal;
    bool isHurried = false;
    double pressedAt = 0;
    /// When the landing's columns began to count down their stops.
    std::optional<double> stopsFrom;
    RoutineHandle cutOff;
    /// Of the columns that land together, the first has been heard.
    bool hasThudded = false;
    /// When the last column's first fall from its rest ends: no column lands before.
    double fallsEndAt = 0;
    RoutineHandle reelLoopFade;
};

/// The round of a presenter-style client. It keeps the free-game round, with its multiplier and wins, plays a
/// retrigger's scatters, and hands a bonus that a result announces to the `BonusGame` after the win, unless free games
/// latch in the same result, which then go first and drop the bonus.
///
/// A game reads its messages in `ReadSpin`, filling the features beside the result, and may change the count rule
/// (`AwardedSpins`) and what the scatters are (`scatterSymbolId`).
class GameManager : public Slot::GameManager {
public:
    GameManager(const Slot::Client& client, SlotView& reels, Slot::WinPopup& winPopup,
                Slot::RoundOptions options = StandardRules());

    const FreeGameRound& FreeGames() const { return round; }
    const ResultFeatures& Features() const { return features; }
    /// The multiplier that free games won now would play at.
    int FreeGameMultiplier() const { return multiplier; }
    /// The symbols that start a feature play for as long as a trigger lasts at this speed: 2 s, 1.5 s faster.
    Routine PlayTrigger(int symbolId);
    Slot::ControlState Controls() const override;
    /// Also while the reels land: the held columns then land at once.
    void RequestStop() override;

    Ref<BonusGame> bonus;
    int scatterSymbolId = -1;
    int bonusSymbolId = -1;
    /// Run first whenever the round starts afresh: ends whatever the free games' presenter shows.
    std::function<void()> cancelPresentation;

protected:
    /// The result, with the features that it starts beside it.
    virtual Slot::SpinResult ReadSpin(const Json& message, ResultFeatures& found) = 0;
    /// The free games that a result gives, or 0: the server's word first, then three scatters or more.
    virtual int AwardedSpins(const Slot::SpinResult& result, const ResultFeatures& found) const;
    /// The round of `left` free games that the server reports as still open.
    FreeGameRound TakeBack(int left, const ResultFeatures& found) const;

    void SetFreeGameRules(int spinsAwarded, int retriggerSpins, int winMultiplier);
    /// Drops the round, its free games and its bonus, and every presentation, for an init that starts afresh.
    void StartAfresh();
    /// Plays the bonus; `announced` first boxes its symbols on the reels, which a bonus resumed at the init skips.
    Routine PlayBonus(int picks, int prizes, bool announced = true);
    /// Tells of the bonus on the reels before it opens: by default its symbols play for a moment.
    virtual Routine AnnounceBonus();
    int CountScatterSymbols(const Matrix& matrix) const;

    Slot::SpinResult ReadResult(const Json& message) final;
    Answer<Json> StartSpin() override;
    /// A winning round's controls rest from its landing through its win's presentation: a running autoplay's stop
    /// shows but cannot be pressed until the features' turn or the pause before the next round gives it back.
    Routine LandReels(Matrix matrix) override;
    Routine DelayBeforeNextRound() override;
    double ShownWin(const Slot::SpinResult& result) const override;
    Routine PresentFeatures() override;
    void OnDisconnected() override;
    /// In the bonus, a push after its last answer that gave a balance is the newer figure, which the take shows.
    void OnServerBalanceSync(double amount) override;
    void EndFailedRound(const RoundFailure& failure) override;
    void OnRoundEnded(const Slot::SpinResult& result) override;
    /// Keeps the description that the init gives each symbol, the last of an id, for the symbol card.
    void KeepDescriptions(const ServerUIData& uiData);
    /// The kept description of a symbol; empty for none.
    std::string DescriptionOf(int symbolId) const;
    /// By default the card that `Presenter::DescribeSymbol` makes of the kept description, at the bet, with
    /// `cardTexts`.
    Slot::CardContent DescribeSymbol(int symbolId) const override;

    const Ref<SlotView> slotView;
    FreeGameRound round;
    ResultFeatures features;
    /// Free games won beside a bonus wait for the bonus and the next spin, whose result starts them; otherwise they
    /// drop the bonus.
    bool bonusGoesFirst = false;
    /// The bonus's take shows the balance that its answers brought, in free games too.
    bool takeShowsBalance = false;
    /// A link lost in the bonus leaves the balance of its last answer, or one pushed since, behind the disconnection
    /// popup; otherwise the readout stays as the bonus held it.
    bool lostLinkShowsBonusBalance = false;
    /// A free game's count of spins left leaves room for the one just played (`FreeGameRound::RecordSpin`).
    bool countsSpinPlayed = false;
    /// What the symbol card says of the wild, the scatter and the bonus that the server gives no description.
    SymbolCardTexts cardTexts;

private:
    /// The newest balance that the bonus under way has had from the server: its answers', or a push since.
    std::optional<double> BonusBalance() const;
    float TriggerSeconds() const { return turns.Speed() == Slot::SpinSpeed::Normal ? 2.0f : 1.5f; }

    int spinsPerTrigger = 10;
    int spinsPerRetrigger = 0;
    int multiplier = 3;
    bool retriggers = false;
    /// Won beside a bonus, for the next result.
    int deferredFreeGames = 0;
    /// Whether the bonus under way has given an answer's balance as it came, and a balance pushed since the last.
    bool bonusGaveBalance = false;
    std::optional<double> pushedInBonus;
    std::map<int, std::string> descriptions;
};

/// Tells the player that a feature's answer (a pick, a roll) could not be read at all, so that the server may have
/// played it: in a popup to close, the balance left to the server's next answer, or, for a feature that cannot go on
/// without it (`leadsOut`), in the server-error popup that leads out, the next launch reading the server's balance.
/// Whether it was so.
bool TellFeatureUnread(const Slot::Client& client, const RoundFailure& failure, bool leadsOut = false);

} // namespace Kit::Presenter
