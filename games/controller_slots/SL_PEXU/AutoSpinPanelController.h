#pragma once

#include "Messages.h"
#include "kit/slot_controller/Hud.h"

namespace Platform::Games::SL_PEXU {

/// The counts that slide out over the auto-spin button: under a mouse that hovers over either, or at a finger's tap.
/// It also writes the spins that are left on the button that stops them.
class AutoSpinPanelController : public Component {
public:
    explicit AutoSpinPanelController(const Hud& hud);

    void CloseIfOpen();
    /// A negative count shows the infinity mark.
    void UpdateStopCount(int remaining);

    /// A count has been pressed; `onClosedWith` follows with it when the panel is gone. -1 is until a feature.
    Event<> onChoosing;
    Event<int> onClosedWith;

private:
    void AddCountButton(int count, Vec2 at);
    void WatchHover(Node& node, bool& flag);
    void TryOpen();
    Tween Slide(bool opens);
    Routine DeferredCloseCheck();
    void SetButtonsInteractable(bool on);
    bool IsHovered() const { return hoverOnButton || hoverOnPanel; }

    Ref<Button> autoSpinButton;
    Ref<Node> panelRoot, stopInfinityMark;
    Ref<Label> stopCountText;
    std::vector<Ref<Button>> spinCountButtons;
    Tween slideTween;
    RoutineHandle deferredCloseRoutine;
    bool isOpen = false;
    bool hoverOnButton = false;
    bool hoverOnPanel = false;
};

} // namespace Platform::Games::SL_PEXU
