#pragma once

#include "Messages.h"
#include "kit/line_slot/Reels.h"

namespace Platform::Games::SL_OKRU {

/// The layer over the reels (`Tempimages`): a cell for each place of the grid that shows, animated, only while its
/// symbol is part of a win or of a feature, under a veil that dims the rest of the grid (`slotwinObject`). Each cell
/// holds the still picture and the frames of the symbol that the last result put there.
class OverlayCells : public Component {
public:
    /// Over the reels' cells and under whatever is built on the reels after it.
    static OverlayCells& Build(Reels& reels, std::function<float(int id)> speedOf);
    OverlayCells(Reels& reels, std::function<float(int id)> speedOf);

    /// The symbol of the result at that place, its frames at the symbol's speed.
    void Load(Cell cell, int id);
    /// Shows the cell, which starts its frames, and the veil.
    void Highlight(Cell cell);
    bool IsShown(Cell cell) const;
    /// Stops every animation and hides every cell and the veil.
    void Clear();

private:
    void Awake() override;

    struct Place {
        Ref<Node> node;
        Ref<Image> picture;
        Ref<ImageAnimation> frames;
    };
    Place& At(Cell cell) { return places.at(cell.reel * rows + cell.row); }
    const Place& At(Cell cell) const { return places.at(cell.reel * rows + cell.row); }

    std::function<float(int)> speedOf;
    Ref<Reels> reels;
    Ref<Node> slotwinObject;
    std::vector<Place> places;
    int rows = 3;
};

} // namespace Platform::Games::SL_OKRU
