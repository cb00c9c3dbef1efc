#pragma once

#include "kit/line_slot/Overlays.h"
#include "kit/line_slot/PayoutCalculation.h"

namespace Platform::Games::SL_DOXU {

using namespace Kit;
using namespace Kit::LineSlot;

/// How long each part of a step lasts, at normal speed and in a hurry (turbo or free spins).
struct CascadeTimes {
    /// A line shows for the first half of its slot.
    float lineSlot = 3, hurriedLineSlot = 1.5f;
    float shake = 1.5f, hurriedShake = 0.75f;
    float blast = 0.5f;
    float fall = 0.3f;
};

/// The grid's cascades: a winning line drawn from half a reel before the first reel to past the last, its win over the
/// middle reel and frames on its cells; then its symbols shake and burst, those above fall into their places and new
/// ones drop in from above. The cells are the reels' own throughout: the fall moves them, and nothing is made anew.
class CascadeBoard : public Component {
public:
    static CascadeBoard& Build(Reels& reels, PayoutCalculation& lines, std::vector<Color> colors, int wild);
    CascadeBoard(Node& node, Reels& reels, PayoutCalculation& lines, std::vector<Color> colors, int wild);

    /// Draws one line of the table, in the colour of its number.
    void GeneratePayoutLinesBackend(const PayLine& rows, int line);
    /// A line of the table with the cells of its win, for `seconds`; a wild among them grows.
    Routine CheckPayoutLineBackend(PayLine rows, int line, std::vector<Cell> cells, float seconds);
    void ShowLineWin(double win);
    /// The cells animate and shake for `seconds`.
    Routine EleminateSymbols(std::vector<Cell> cells, float seconds);
    /// Then they burst and leave their places empty.
    Routine BlastSymbols(std::vector<Cell> cells);
    /// The kept symbols of each reel fall to the bottom and new ones fill the top, as `matrix` shows them; a reel
    /// without an empty place only takes its symbols from it. One reel a frame.
    Routine ShiftSymbolsDownWithTween(std::vector<Cell> removed, SymbolGrid matrix);
    /// The drawn line, its label and the cells' frames and sizes, as at rest.
    void ResetLines();

    CascadeTimes times;

private:
    void SetSymbolValues(const SymbolGrid& matrix, int reel);
    Node& CellNode(Cell cell) const { return reels->At(cell).GetNode(); }

    Ref<Reels> reels;
    Ref<PayoutCalculation> PayCalculator;
    std::vector<Color> colors;
    int wild;
    Ref<Label> LineWin_Text;
    Ref<Node> LineWin_Plate;
    Ref<Node> ReelBlastAnimParent;
    /// By reel, then row.
    CellPictures BlastsAnimationimages;
    /// The symbol that each cell blasted away showed in the grid that followed, by its key ("21": row 2 of reel 1);
    /// kept from step to step and spin to spin, each blast writing over what it finds.
    std::map<std::string, int> SymbolsToFillDictonary;
};

/// Where a cell stands in its reel, at rest.
float HomeOf(const Reels& reels, int row);
/// The points of a drawn line: from half a reel before the first reel, through each reel's cell, to half a reel and a
/// little past the last.
std::vector<Vec2> LeadInPoints(const Reels& reels, const PayLine& rows);

} // namespace Platform::Games::SL_DOXU
