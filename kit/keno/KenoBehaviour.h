#pragma once

#include "kit/keno/Board.h"
#include "kit/keno/Messages.h"
#include "kit/keno/PayRows.h"
#include "kit/keno/Table.h"

namespace Kit::Keno {

/// The controls that every game on `KenoBehaviour` has.
struct KenoView {
    Ref<Board> board;
    PayRows payRows;
    Ref<Button> Play_Button, Reset_Button, StakePlus_Button, StakeMinus_Button;
    Ref<Label> BalanceAmt_Text, TotalBet_text, Win_Text, MainNumber_Text;
};

/// The info, music, sound and quit buttons in a row that ends at `right`. With `crossed`, the music button switches the
/// effects and the sound button the music.
void BuildCornerButtons(const Table& table, Vec2 right, Node& info, bool crossed = false);

/// Cues for a game on `KenoBehaviour`: those of the board cut each other off, and so do "draw" and "win". With
/// `switchesLiftMute`, a music or sound switch turned while the game is out of focus ends its silence and is heard at
/// once; without, it is heard once focus is back. Each focus and pause report sets the mute by its own value, so that a
/// window restored while focus is still away is heard.
AudioOptions KenoCues(bool switchesLiftMute);

/// A keno round from Play to the closing of its win popup. A game derives from it for its controls, its pay table and
/// the way in which it reveals the numbers. It plays the cues "button", "pick" and "win".
class KenoBehaviour : public Component {
protected:
    KenoBehaviour(Table table, KenoView view, int firstBet, int maximumPicks);

    /// Switches every control as the state asks.
    virtual void ShowControls() = 0;
    virtual void DrawPayRows() = 0;
    virtual void InitGame(const InitMessage&) {}
    /// As Play is accepted, before a draw on show is taken off the board.
    virtual void PlayAccepted() {}
    virtual void BeginDraw() = 0;
    virtual Routine Reveal(std::vector<int> drawn) = 0;
    virtual void DrawFailed() {}
    /// Between the balance being shown and the end of the draw.
    virtual float ClosingWait() const { return 0.5f; }
    virtual void EndDraw() {}
    /// As the win popup opens.
    virtual void WinPopupOpened() {}
    /// Takes the last draw's balls and markers away.
    virtual void ResetDraw() = 0;

    /// Returns false, with the low-balance popup, when the balance does not cover the bet.
    bool PlayKeeno();
    /// Back to the kept picks, if a draw is on show.
    void ResetGame();
    void CleanButtons();
    /// Held inside the server's list.
    void SelectBet(int index);
    int BetCount() const { return int(initialData.bets.size()); }
    /// The rows of 1 hit and more for so many picks, from `firstRow` down: each count of hits has its row, with the
    /// pay that the table gives for it, or none.
    void ShowPays(int picks, int firstRow);
    bool IsKenoComplete() const { return !round.IsRunning(); }

    void Start() override { ShowControls(); }

    Table table;
    KenoView view;
    int betCounter;
    /// From Play until the last number is revealed.
    bool isDrawing = false;
    /// A draw is on show, and the board must be restored before the next.
    bool isReset = false;

private:
    void ApplyInit(const InitMessage& init);
    double Bet() const { return BetCount() > 0 ? initialData.bets[std::size_t(betCounter)] : 0; }
    void BetAmountUpdate();
    void RefreshBalanceDisplay();
    Routine PlayGameRoutine();
    Routine Draw();
    Routine ShowWin();
    void FinishDraw();
    void BuildWinPopup();
    void BuildMaxPopup(int maximumPicks);

    GameData initialData;
    double winning = 0;
    /// From Play until the last number is revealed: a balance pushed meanwhile waits for the numbers.
    HeldBalance heldBalance;
    /// From Play until the draw's answer: the readout shows the stake taken off.
    bool stakeOut = false;
    RoutineHandle round;
    Timer maxPopupTimer;
    Ref<Node> DisableScreen_object, WinPopup_Object, WinPopup_Transform;
    Ref<Label> PopupWin_Text;
};

} // namespace Kit::Keno
