#pragma once

#include "kit/audio/GameAudio.h"
#include "kit/reels/Drum.h"
#include "kit/reels/DrumWinBox.h"

namespace Kit {

/// The reels of a classic machine: three rows, one payline, and a blank that rests a reel between two symbols.
/// It plays the cues "spin-loop", "reel-stop", "wild" and "win".
class DrumReels : public ReelView {
public:
    /// Centred in `parent`, with the drums' faces and shading and the payline; the frame around them is the game's.
    /// `Reels` is a game's own kind of them.
    template <class Reels = DrumReels>
    static Reels& Build(Node& parent, GameAudio& audio, const DrumOptions& options = {}) {
        Node& area = BuildArea(parent, options);
        return area.Add<Reels>(area, audio, options);
    }
    DrumReels(Node& area, GameAudio& audio, const DrumOptions& options);

    /// Ignored unless every column has three entries.
    void SetInitialMatrix(const Matrix& matrix) override;
    void StartSpin() override;
    Routine Land(Matrix matrix, Landing landing) override;
    void Hurry() override { isHurried = true; }
    Routine ShowWins(std::vector<WinLine> lines, WinShow show) override;
    void KillWinTweens();
    /// Puts out the payline's band alone: the win boxes play on.
    void HideWinLine() { winLineAnimation->SetActive(false); }

    /// A locked reel neither starts nor lands.
    void SetLocked(int column, bool locked);
    bool IsColumnLocked(int column) const { return lockedColumns.contains(column); }
    /// From the centre of the reels to that of one.
    Vec2 PositionOf(int column) const { return drums.at(column)->GetNode().Position(); }
    /// Null for a gap.
    Image* GetSymbolImage(int column, int row) const { return drums.at(column)->CellOf(row); }

protected:
    /// From the start of the stop to that reel's.
    virtual float StopDelay(int column, Landing landing) const;
    virtual Routine StopSingleReel(int column, Landing landing);

    const DrumOptions options;
    const Ref<GameAudio> audio;
    std::vector<Ref<Drum>> drums;

private:
    static Node& BuildArea(Node& parent, const DrumOptions& options);
    void BuildReel(Node& area, int column);
    void BuildPayline(Node& area);
    std::vector<int> FreeColumns() const;
    bool IsWhole(const Matrix& matrix) const;
    void CoverCell(int column, int row, bool warnsWithoutRig);

    std::set<int> lockedColumns;
    std::map<int, RoutineHandle> reelStops;
    bool isHurried = false;
    /// One for each flat position.
    std::vector<Ref<DrumWinBox>> winBoxes;
    Ref<Node> winLineAnimation;
};

} // namespace Kit
