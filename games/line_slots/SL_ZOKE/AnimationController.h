#pragma once

#include "Messages.h"
#include "kit/line_slot/Reels.h"
#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::SL_ZOKE {

/// Where a cell's payout or multiplier reads: over the top of its picture, clear of the ribbon that a wild's name is
/// written on.
constexpr Vec2 multiplierAt{0, 58};

/// One overlay cell: the symbol that lights over its reel cell, its frames and the label of a payout or a multiplier.
struct OverlayCell {
    Ref<Node> node;
    Ref<Image> symbol;
    Ref<ImageAnimation> frames;
    Ref<Label> label;
};

/// The wins over the reels: every winning cell lit at once (the synced pass), then, on a spin the player started, each
/// combination alone in turn with its payout on its last cell, until the next spin.
class AnimationController : public Component {
public:
    static AnimationController& Build(Node& over, LineSlot::Reels& reels, AudioController& audio);
    AnimationController(LineSlot::Reels& reels, AudioController& audio);

    void StartAnimation(std::vector<WinningCombination> combinations, bool autoContinued, LineSlot::SymbolGrid matrix);
    void StopAnimation();
    bool IsWinPassPlaying() const { return isWinPassPlaying; }
    OverlayCell& At(Cell cell) { return m_AnimatedSlots.at(cell.reel).at(cell.row); }

    Ref<Node> m_ParentSlotsHolder;
    std::array<std::array<OverlayCell, boardRows>, boardReels> m_AnimatedSlots;

    static constexpr float m_BetweenLineDelay = 0.25f, m_NoAnimLineDuration = 2, m_PulseScale = 1.15f;

private:
    Routine AnimateLineWins(std::vector<WinningCombination> combinations, bool autoContinued);
    float PlaySyncedPass(const std::vector<WinningCombination>& combinations, bool showPayouts);
    float PlayLine(const WinningCombination& combination, bool showPayouts);
    float ComputeGroupDuration(const std::vector<Cell>& cells);
    void TryPlaySymbolAudio(Cell cell, std::set<int>& played);
    void LightCell(Cell cell, std::optional<double> payout, float length);
    void ResetCell(Cell cell);
    void ResetLine(const WinningCombination& combination);
    void ResetAnimatedView();
    void StopAllSymbolWinSounds();
    int GetSymbolId(Cell cell) const;

    Ref<LineSlot::Reels> reels;
    Ref<AudioController> audio;
    LineSlot::SymbolGrid matrix;
    RoutineHandle m_WinRoutine;
    std::map<std::pair<int, int>, float> m_OffsetCells;
    std::map<std::pair<int, int>, Tween> m_SlotsAnim;
    bool isWinPassPlaying = false;
};

} // namespace Platform::Games::SL_ZOKE
