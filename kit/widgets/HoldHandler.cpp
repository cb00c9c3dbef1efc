#include "kit/widgets/HoldHandler.h"

namespace Kit {

bool HoldHandler::AcceptsInput() const {
    const Button* button = GetNode().Get<Button>();
    return !button || button->AcceptsInput();
}

void HoldHandler::OnPointerDown(const PointerEvent&) {
    if (!AcceptsInput()) return;
    hold.Cancel();
    hold = After(
        this, holdDuration,
        [this] {
            hold = {};
            onHold.Raise();
        },
        clock);
}

void HoldHandler::OnPointerUp(const PointerEvent&) {
    if (!hold.IsPending()) return;
    hold.Cancel();
    // Losing the focus releases every pointer, which is no click.
    if (AcceptsInput() && Application::HasFocus()) onClick.Raise();
}

} // namespace Kit
