#pragma once

#include "kit/reels/Strip.h"
#include "kit/reels/TwoPhaseWins.h"

namespace Kit {

/// Flat reels of cycling strips, with their wins shown in two phases. From the bundle it takes "symbol/ID", the
/// nine-slice "win-box" and, for the symbols that have frames, the sequences "win/ID". It plays the cues "spin-loop",
/// "reel-stop" and "win".
///
///     StripReels& reels = StripReels::Build(*client.board, *client.audio);
///     MyReels& reels = StripReels::Build<MyReels>(*client.board, *client.audio, {.buffersBelow = 1});
class StripReels : public ReelView {
public:
    /// Centred in `parent`; the frame around the reels is the game's.
    template <class Reels = StripReels>
    static Reels& Build(Node& parent, GameAudio& audio, const StripOptions& options = {}) {
        Node& area = parent.AddChild("Reels", {.size = options.size});
        return area.Add<Reels>(area, audio, options);
    }
    StripReels(Node& area, GameAudio& audio, const StripOptions& options);

    /// Builds the reels anew when their number, or that of the rows, changes.
    void Configure(const ReelSetup& newSetup) override;
    /// Ignored unless it has the size of the reels.
    void SetInitialMatrix(const Matrix& matrix) override;
    void StartSpin() override;
    Routine Land(Matrix matrix, Landing landing) override;
    Routine ShowWins(std::vector<WinLine> lines, WinShow show) override;

    TwoPhaseWins& Wins() const { return *wins; }
    Strip& StripAt(int column) const { return *strips.at(column); }
    /// From the centre of the reels to that of a cell.
    Vec2 PositionOf(int column, int row) const;
    Vec2 CellSize() const { return options.size / Vec2(setup.reelCount, setup.rowCount); }

protected:
    virtual int RandomFiller() const { return Random::Range(0, options.fillerCount); }
    /// The steps that a reel makes at least before the reels begin to land.
    virtual int LeastCycles(int) const { return options.minSpinCyclesBeforeStop; }
    /// An id that the bundle lacks is drawn as symbol 0. The column is there for reels that blur while they turn.
    virtual Sprite GetSymbolSprite(int column, int id) const;
    /// Writes a reel's part of the display matrix. Override it to add the server's neighbours with `Strip::SetSymbol`.
    virtual void SetReelSymbols(int column);
    /// From the start of the stop to that reel's.
    virtual float StopDelay(int column, Landing landing) const;
    /// A reel's wait before its stop: all of its `StopDelay`, which nothing shortens.
    virtual Routine WaitStopDelay(int column, Landing landing);
    virtual Routine StopSingleReel(int column, Landing landing);
    /// For reels whose landing a press hurries, from their `Hurry`: the landing under way becomes a quick one, the
    /// reels that have yet to drop doing it with the quick motion, and, with `WaitHurriableStopDelay`, the stops still
    /// to come running down their delays at the quick stagger's pace.
    void HurryLanding();
    /// A reel's wait before its stop, which a hurry shortens to the quick stagger's share of what is left.
    Routine WaitHurriableStopDelay(int column, Landing landing);
    /// The landing under way has been hurried.
    bool IsHurried() const { return isHurried; }
    /// As a reel's landing begins: its sound, twice with a wild.
    virtual void OnReelStopping(int column);
    /// The reels' sound while they turn: "spin-loop" from the start of the spin to the last reel's landing.
    virtual void PlaySpinSound() { audio->Play("spin-loop"); }
    virtual void StopSpinSound() { audio->Stop("spin-loop"); }
    /// Once it has settled: its wilds play their frames, if they have any.
    virtual void PlayStopAnimationsForColumn(int column);

    void Awake() override { BuildReels(); }

    const StripOptions options;
    const Ref<GameAudio> audio;

private:
    void BuildReels();
    void BuildCells();
    bool IsWhole(const Matrix& matrix) const;
    Routine StopSpinSequence(Landing landing);
    float StaggerOf(Landing landing) const;

    std::vector<Sprite> symbolSprites;
    Ref<Node> boxLayer, window, frameLayer, amountLayer;
    std::vector<Ref<Strip>> strips;
    Ref<TwoPhaseWins> wins;
    RoutineHandle stopping;
    bool isHurried = false;
};

} // namespace Kit
