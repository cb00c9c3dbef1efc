#pragma once

#include "UltraSlotView.h"
#include "kit/audio/GameAudio.h"
#include "kit/orientation/OCController.h"
#include "kit/widgets/AngleWheel.h"

namespace Platform::Games::SL_VUNO {

/// The boards of the ultra round in the place of the main reels: the three-reel slot, then the prize wheels that it
/// won (1 green, 2 blue, 3 red, each of 21 segments). The round controller says when each step runs.
class UltraWheelController : public Component {
public:
    UltraWheelController(Node& layer, Kit::OCController& layout, GameAudio& audio);

    /// The ultra board, standing on the ultra symbols of the main reels' middle row; the wheels are away.
    void Open(const Matrix& mainReels);
    /// Turns the three reels for `seconds`, then lands them on the server's middle row.
    Routine SpinSlot(const UltraBonus& bonus, float seconds);
    /// Labels each wheel with its table from the init, or leaves it blank when the table is not whole (21 values);
    /// false when any is left blank.
    bool SetWheelValues(const std::array<std::vector<int>, 3>& tables);
    /// The board shakes and drops away, and the three wheels rise in one after another; those that it won carry the
    /// tables of the result.
    Routine ShowWheels(const UltraBonus& bonus);
    /// Until every active wheel stands on its stop, and the blue and the red one have had their flourish.
    Routine SpinWheels(const UltraBonus& bonus);
    /// The wheels shake and drop away, and the main reels rise back into their place.
    Routine ReturnToMain(Node& mainBoard);
    std::vector<UltraWinningSymbolAnimationTarget> WinningTargets() const { return slot->WinningTargets(); }
    void SetAnimationManager(SlotSymbolAnimationManager& manager) { symbolAnimationManager = manager; }

    float ultraSlotTransitionDuration = 1.2f;
    float ultraSlotExitShakeDuration = 0.35f;
    float ultraSlotExitShakeStrength = 12;
    float ultraFirstWheelRevealDelay = 1;
    float ultraWheelRevealStagger = 0.06f;
    float ultraRewardShakeDuration = 0.35f;
    float ultraRewardShakeStrength = 12;
    float ultraRewardExitDuration = 1.2f;
    /// Far enough to take a board out of sight below, in the units of the screen.
    float slideDistance = 1700;
    /// Kills every spin and hides the boards.
    void Close();
    bool IsOpen() const { return screen->IsActiveSelf(); }

private:
    /// Right, left, half right and back, in four equal moves; nothing without a time or a strength.
    static Tween Shake(Node& node, float seconds, float strength);
    /// `slideDistance` in the boards' own units, which the portrait layout scales down.
    float LocalSlideDistance() const;

    Ref<GameAudio> audio;
    Ref<Kit::OCController> layout;
    Ref<SlotSymbolAnimationManager> symbolAnimationManager;
    /// Over the blue and the red wheel.
    std::array<Ref<Image>, 2> stopResultImages;
    Ref<Node> screen, board, wheelPanel;
    Ref<UltraSlotView> slot;
    Ref<Label> title;
    std::array<Ref<Node>, 3> wheelHolders;
    std::array<Ref<AngleWheel>, 3> wheels;
    std::array<std::vector<Ref<Label>>, 3> labels;
    int wheelsStopped = 0;
};

} // namespace Platform::Games::SL_VUNO
