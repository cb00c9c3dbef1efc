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
    /// The board makes way for the wheels that it won, labelled from their tables.
    Routine ShowWheels(const UltraBonus& bonus);
    /// Until every active wheel stands on its stop.
    Routine SpinWheels(const UltraBonus& bonus);
    /// Kills every spin and hides the boards.
    void Close();
    bool IsOpen() const { return screen->IsActiveSelf(); }

private:
    Ref<GameAudio> audio;
    Ref<Node> screen, board, wheelPanel;
    Ref<UltraSlotView> slot;
    Ref<Label> title;
    std::array<Ref<Node>, 3> wheelHolders;
    std::array<Ref<AngleWheel>, 3> wheels;
    std::array<std::vector<Ref<Label>>, 3> labels;
    int wheelsStopped = 0;
};

} // namespace Platform::Games::SL_VUNO
