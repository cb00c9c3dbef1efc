#pragma once

#include "GridRows.h"
#include "Messages.h"
#include "kit/line_slot/SlotBehaviour.h"

namespace Platform::Games::SL_JOXU {

using namespace Kit::LineSlot;

class BonusController;

/// One bin over a reel cell: shut until it is opened, then its credit rises out of it, and the picked one's
/// multiplier after that.
class TrashCashFunctionality : public Component {
public:
    TrashCashFunctionality(Node& node, BonusController& bonus, Vec2 size);

    /// Shut, with nothing shown over it.
    void Reset();
    /// A picked bin shows the server's chosen credit, and then its multiplier; another shows `credit`, or nothing
    /// when the server sent none for it.
    void OpenTrash(bool picked, std::optional<double> credit);

    bool isOpen = false;

private:
    Routine MultiplierRoutine();

    Ref<BonusController> _bonusManager;
    Ref<Button> trash_Button;
    Ref<Node> trashClose_Object, trashOpen_Object, Value_Transform, Multiplier_Transform, Line_Object;
    Ref<Label> Value_Text, Multiplier_Text;
};

/// The trash cells of a grid, in the order found row by row: those on the third reel and after, but neither the top
/// nor the fifth row of the third reel.
std::vector<Cell> GetTrashIndexes(const SymbolGrid& matrix);

/// Trash for cash: every trash symbol that `GetTrashIndexes` finds becomes a bin laid over its cell. The player picks
/// one, which shows the server's credit and multiplier; the others open with the other credits the server sent, and a
/// popup shows what the bonus paid. The server decided it all with the spin.
class BonusController : public Component {
public:
    struct Scene {
        Ref<Reels> reels;
        /// The alley's titles, which the bonus's own takes the place of.
        Ref<Node> MainGame_Title;
    };
    static BonusController& Build(const Cabinet& cabinet, Scene scene);
    BonusController(const Cabinet& cabinet, Scene scene);

    /// Ends when the closing popup has gone. `showWinnings` shows the round's whole win and the server's balance as
    /// the popup opens.
    Routine StartBonus(BonusData bonus, const SymbolGrid& matrix, const TrashBonus& outcome, bool inFreeSpins,
                       std::function<void()> showWinnings);

    /// A bonus is open and nothing has been picked yet.
    bool IsPickOpen() const;
    /// Blocks any further pick.
    double GetTrashValue();
    int SelectedMultiplier() const { return savedData.selectedBonusMultiplier; }
    /// Opens the bins that were not picked, then the closing popup.
    void ClickedTrash();
    /// The yard closes around the rows that the reels show.
    void ShowRows(int rows) const;

private:
    Routine ClosingPopup();

    Ref<AudioController> audioController;
    Ref<Node> MainBonus_Screen, TrashCash_Title, MainGame_Title, Bonusbanner_Object, RayCast_Panel;
    Ref<Node> MainPopup_Object, WinPopup_Object;
    /// The shade over the reels, and the bins in it, laid out as the reels' five rows.
    Ref<Node> yard, bins;
    ReelOptions layout;
    Ref<Label> TotalWIn_text;
    /// By reel, then row.
    std::vector<std::vector<Ref<TrashCashFunctionality>>> Bonusimages;
    std::vector<Ref<TrashCashFunctionality>> tempList;
    BonusData savedData;
    TrashBonus outcome;
    bool inFreeSpins = false;
    std::function<void()> showWinnings;
    RoutineHandle closing;
    bool isOver = true;
};

} // namespace Platform::Games::SL_JOXU
