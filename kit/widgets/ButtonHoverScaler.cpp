/*
 * Gives each listed button that still exists a ButtonAnimator that reacts to hovering but not to
 * presses; a button that already has one stays unchanged.
 */
#include "kit/widgets/ButtonHoverScaler.h"

#include "kit/widgets/ButtonAnimator.h"

namespace Kit {

void ButtonHoverScaler::Start() {
    for (const Ref<Button>& button : buttonsToScale)
        if (button) AddHoverScaler(*button);
}

void ButtonHoverScaler::AddHoverScaler(Button& button) const {
    if (button.GetNode().Get<ButtonAnimator>()) return;
    button.GetNode().Add<ButtonAnimator>(
        PressScaling{.hovered = scaleFactor, .duration = duration, .followsPress = false});
}

} // namespace Kit
