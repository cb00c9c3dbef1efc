#pragma once

#include "kit/line_slot/Reels.h"

namespace Platform::Games::SL_KANU {

using namespace Kit;
using namespace Kit::LineSlot;

/// A shade over the reels, through which only the cells that it is told to show stand out.
class WinOverlay : public Component {
public:
    explicit WinOverlay(Reels& reels) : reels(reels), Win_Object(Group(reels.GetNode(), "WinOverlay")) {
        Win_Object->SetActive(false);
        Panel(*Win_Object, "Shade", {.anchor = Anchor::Fill, .fill = Rgb(0x120702, 0.55f), .radius = 10});
        const ReelOptions& grid = reels.Options();
        for (int reel = 0; reel < grid.reels; ++reel) {
            Node& column = Group(*Win_Object, fmt::format("Reel{}", reel));
            for (int row = 0; row < grid.rows; ++row) {
                const Place place{.at = reels.CentreOf({row, reel}), .size = grid.cell};
                cells.emplace_back(SymbolCell::Build(column, fmt::format("Cell{}", row), place, grid.symbols));
            }
        }
        Hide();
    }

    /// The shade alone, as a round's line wins come in.
    void Show() { Win_Object->SetActive(true); }
    void ShowCell(Cell cell) {
        SymbolCell& shown = *cells.at(cell.reel * reels->Options().rows + cell.row);
        Win_Object->SetActive(true);
        shown.GetNode().SetActive(true);
        shown.SetSymbol(reels->At(cell).Id());
        shown.StartAnimation();
    }
    /// Between two wins' turns and after the last: the shade stays until the result is cleared.
    void HideCells() {
        for (const Ref<SymbolCell>& cell : cells) cell->GetNode().SetActive(false);
    }
    void Hide() {
        HideCells();
        Win_Object->SetActive(false);
    }

private:
    Ref<Reels> reels;
    Ref<Node> Win_Object;
    std::vector<Ref<SymbolCell>> cells;
};

} // namespace Platform::Games::SL_KANU
