#pragma once

#include "UltraSlotView.h"
#include "kit/slot_client/Client.h"
#include "kit/widgets/AngleWheel.h"

namespace Platform::Games::SL_VUNO {

/// The ultra round: Start spins the three-reel slot, Start again spins the wheels that it won, and Take ends it. Spin,
/// bets and autoplay stay locked meanwhile.
class UltraWheelController : public Component {
public:
    explicit UltraWheelController(const Slot::Client& client);

    Routine Play(UltraBonus bonus, Matrix mainReels);
    bool IsOpen() const { return screen->IsActiveSelf(); }

private:
    Routine WaitForButton(const std::string& text);

    Ref<GameAudio> audio;
    Ref<Node> screen, board;
    Ref<UltraSlotView> slot;
    std::array<Ref<Node>, 3> wheelHolders;
    std::array<Ref<AngleWheel>, 3> wheels;
    std::array<std::vector<Ref<Label>>, 3> labels;
    Ref<Button> button;
    Ref<Label> title, buttonText, redLabel, totalText;
    bool pressed = false;
};

} // namespace Platform::Games::SL_VUNO
