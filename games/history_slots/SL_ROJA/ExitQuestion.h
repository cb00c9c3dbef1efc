#pragma once

#include "kit/popups/PopupManager.h"

namespace Platform::Games::SL_ROJA {

using namespace Kit;

/// The component of that type at the place in `copy` that `source` has in `original`, a copy of `copy` made without
/// later changes; null for a source outside `original` or a place that has no such component.
template <class T> T* GetClonedPopupComponent(const Component* source, const Node& original, Node& copy) {
    if (!source) return nullptr;
    std::vector<int> path;
    for (const Node* node = &source->GetNode(); node != &original; node = node->Parent()) {
        if (!node->Parent()) return nullptr;
        path.push_back(node->SiblingIndex());
    }
    Node* reached = &copy;
    for (auto index = path.rbegin(); index != path.rend(); ++index) {
        if (*index >= reached->ChildCount()) return nullptr;
        reached = &reached->Child(*index);
    }
    return reached->Get<T>();
}

/// Makes the question that the quit button and the back key open a copy of the error popup, titled "Quit Game" with
/// the answers "Yes", which leaves at once, and "No". Without a button in the error popup it leaves the question as
/// it was.
void BuildExitQuestion(PopupManager& popups);

} // namespace Platform::Games::SL_ROJA
