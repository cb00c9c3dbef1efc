#pragma once

#include "Messages.h"
#include "kit/buffer_reels/BufferReels.h"
#include "kit/buffer_reels/WinPresenter.h"
#include "kit/widgets/ImageAnimation.h"
#include "kit/widgets/SpriteDigits.h"

namespace Platform::Games::SL_MIXO {

/// The buffer-row reels with two layers of their own: mystery cells, which land as the mystery symbol and open onto
/// the result's symbol after the last reel, and orbs, whose prizes show as their reel lands (or, under a mystery cell,
/// as it starts to open). The gates open under the wins' dim and hold it for the wins. A reel is held back after
/// exactly two scatters. It plays "door", "scatter-land" and "orb-land".
class MixoReels : public BufferReels {
public:
    MixoReels(Node& area, GameAudio& audio, const BufferReelOptions& options);

    void SetRoles(const Roles& roles);
    /// What the result in hand marks, before the reels stop.
    void SetPending(std::vector<int> mysteryPositions, std::map<int, double> orbPrizes);
    /// Opens every mystery cell at once; ends when their symbols show.
    Routine PlayMysteryReveal();
    /// The prize that a cell's orb shows, if any.
    std::optional<double> ShownPrize(int cell) const;
    /// An orb with its prize over the cell, whatever the reels show, for the hold-and-spin.
    void HoldOrb(int cell, double prize);
    /// Only the prizes of these orbs, as the reels show them.
    void ApplyOrbLayer(const std::map<int, double>& prizes);
    /// A held orb gives up its prize: its collect frames play once, then it loops its own frames again and swings
    /// towards its warm tint as a landed orb does. Nothing for a cell without a shown orb.
    void PlayOrbCollectTransition(int cell);
    /// The world rectangle of a cell's orb at rest; none for a cell outside the board.
    std::optional<Rect> GetOrbSlotRect(int cell) const;
    /// A new list each call: the fillers, and then the init's orb when it has one and they lack it, so that turning
    /// feature cells pass by orbs where the reels never show one.
    std::vector<int> GetHoldAndSpinFillerIds() const;
    /// Between the darkening and the orbs, for cells that a feature lays over the reels.
    Node& CellLayer() const { return *cellLayer; }
    /// A winning symbol's frames at that symbol's own speed.
    Frames WinFrames(int column, int row, int id) const override;
    /// At the speed of the symbol that stacks.
    Frames StackFrames(int column, int height, int id) const override;

    float mysteryToWinAnimationDelay = 0.1f;

protected:
    const std::vector<int>& FillerIds(int column) override;
    void OnCellWritten(int column, int row, Image& image, int id) override;
    void OnReelStopping(int column) override;
    void OnReelLanded(int column) override;
    void OnSpinStart() override;

private:
    /// A symbol's own frame speed.
    static float WinSpeed(int id);

    struct OrbCell {
        Ref<Image> orb;
        SpriteDigits prize;
        std::optional<double> shown;
        Tween pulse;
        /// The held orb's frames: its own, looping, or its collect, once.
        Ref<ImageAnimation> animation;
        RoutineHandle afterCollect;
    };

    void DrawOrb(int cell);
    /// A landed orb's frames, looping, and its swing towards its warm tint and back, until the next spin or the
    /// hold-and-spin takes it.
    void PulseOrb(int cell);
    void StopOrbPulse(int cell);
    void StopOrbCollect(int cell);
    void PulseHeldOrb(int cell);
    void LoopOrbFrames(int cell);

    static constexpr Color orbPulseTint{1, 0.9f, 0.7f, 1};
    static constexpr float orbPulseDuration = 0.6f;

    Roles roles;
    /// The ids that pass by on the reels: all but the orb and the mystery symbol that the first init names.
    std::vector<int> fillers;
    std::set<int> mysteryCells;
    std::map<int, double> pendingOrbPrizes;
    Ref<Node> mysteryLayer, cellLayer, orbLayer;
    std::vector<Ref<Image>> mysteryDoors;
    std::vector<Ref<ImageAnimation>> mysteryAnimations;
    std::vector<OrbCell> orbs;
};

} // namespace Platform::Games::SL_MIXO
