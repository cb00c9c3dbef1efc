#pragma once

#include "InitDataConverter.h"
#include "kit/reels/StripReels.h"
#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::SL_JAVU {

/// The reel board: strips that draw the server's ids by the names of the init, the standing Santa over a column that
/// he fills, and the cells on which gifts land.
class SlotBehaviour final : public StripReels {
public:
    SlotBehaviour(Node& area, GameAudio& audio, const StripOptions& options);

    /// At every init: the picture of each id. An id that no init named shows the first, and is reported once.
    void MapSymbols(const JavuConfig& config);
    /// Of the mapped symbols but the features', for the reels before the first result.
    Matrix RandomMatrix() const;
    /// A column of three that shows Santa at the bottom, and ids that pass for fillers above him.
    Matrix WithSantaColumns(Matrix matrix, const std::vector<int>& columns) const;

    /// The 60-frame intro, then the loop from frame 33, until the next spin.
    void ShowSanta(int column);
    bool IsSantaShown(int column) const;
    /// Puts another id on a landed cell, for a gift that has landed there.
    void SetCell(int position, int id);
    /// The cell's node, for flights that aim at it.
    Node& CellNode(int position) const;

    void StartSpin() override;

    /// How long the reel waits before its stop in suspense: exactly two moons have been scheduled to its left.
    float AnticipationOf(int column, Landing landing) const;

protected:
    Sprite GetSymbolSprite(int column, int id) const override;
    float StopDelay(int column, Landing landing) const override;
    Routine StopSingleReel(int column, Landing landing) override;
    int RandomFiller() const override;

private:
    Routine PlaySanta(int column);
    Routine Anticipate(float after);
    void HideSantas();

    std::map<int, Sprite> sprites;
    std::vector<int> fillers;
    int moonId = -1;
    Sprite fallback;
    mutable std::set<int> reportedUnknownSymbolIds;
    std::vector<Ref<Node>> santas;
    std::vector<RoutineHandle> santaRuns;
};

} // namespace Platform::Games::SL_JAVU
