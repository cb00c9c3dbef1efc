#pragma once

#include "kit/Kit.h"

namespace Kit {

/// Shows or hides a control that a layout may lack, or that may be gone: nothing happens without one.
inline void Show(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}
inline void Show(const Ref<Button>& button, bool shown) {
    if (button) button->GetNode().SetActive(shown);
}
/// Lets a button that may be missing take presses, or not.
inline void Enable(const Ref<Button>& button, bool enabled) {
    if (button) button->SetInteractable(enabled);
}

} // namespace Kit
