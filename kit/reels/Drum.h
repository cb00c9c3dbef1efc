#pragma once

#include "kit/reels/DrumOptions.h"
#include "kit/reels/ReelView.h"

namespace Kit {

/// One reel of `DrumReels`: a strip of cells that moves as a whole, each cell bent as if printed on a cylinder.
/// Cells 4 to 6 carry the result.
class Drum : public Component {
public:
    /// `side` is -1 for the left reel, 1 for the right and 0 between.
    Drum(Node& window, int column, float side, const DrumOptions& options);

    /// With fillers around it that are none of its own symbols, and the strip at 0.
    void ShowInitial(const std::vector<int>& column);
    /// At rest on the column, at once.
    void RestOn(const std::vector<int>& column);
    /// Winds up after the delay, then turns until it is landed.
    void StartCycle(float delay);
    /// Ends at rest on the column; `onTouchDown` is raised as it hits.
    Tween Land(const std::vector<int>& column, bool quick);
    int Cycles() const { return cycles; }

    /// Null for the gap in the middle of a column.
    Image* CellOf(int row) const;
    bool IsSymbol(int id) const {
        return id != options.blankId && id >= options.firstSymbolId && id < options.firstSymbolId + options.symbolCount;
    }
    /// What a tap on a cell of this id tells: the id, or -1 for the blank, an empty cell and ids below 0.
    int TappedId(int id) const { return id < 0 || id == options.blankId || id == options.emptyId ? -1 : id; }
    /// How far it is bent, from flat at 0 to the options' full curve at 1, where it starts.
    void SetCurve(float strength);
    float Curve() const { return curve; }

    Event<> onTouchDown;
    Event<SymbolTap> onTapped;

private:
    struct Cell {
        Ref<Image> image;
        int id = -1;
    };

    void LateUpdate() override;
    void Bend(Node& cell, float distance) const;
    std::vector<int> FillerPool() const;
    int RandomFiller() const;
    void SetSymbol(int cell, int id);
    void LayColumn(const std::vector<int>& column);
    void Cycle();
    bool HasGap(const std::vector<int>& column) const { return column.at(1) == options.blankId; }
    float RestHeight(const std::vector<int>& column) const { return HasGap(column) ? 0 : options.symbolHeight / 2; }

    DrumOptions options;
    float side;
    Ref<Node> strip;
    std::vector<Cell> cells;
    bool showsGap = false;
    Tween motion;
    int cycles = 0;
    std::optional<float> bentAt;
    float curve = 1;
};

} // namespace Kit
