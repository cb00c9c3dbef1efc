#include "kit/widgets/HoldHandler.h"

namespace Kit {

bool HoldHandler::AcceptsInput() const {
    const Button* button = GetNode().Get<Button>();
    return !button || button->AcceptsInput();
}

void HoldHandler::OnPointerDown(const PointerEvent&) {
    if (!AcceptsInput()) return;
    hold.Press(this, holdDuration, [this] { onHold.Raise(); }, clock);
}

void HoldHandler::OnPointerUp(const PointerEvent&) {
    // Losing the focus releases every pointer, which is no click.
    if (hold.Release() && AcceptsInput() && Application::HasFocus()) onClick.Raise();
}

} // namespace Kit
