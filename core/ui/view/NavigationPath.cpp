/*
 * Keeps the opened views as a list, bottom first, beside the current view, which is worked out
 * again after each change. A view counts as on screen when it is alive, its node is active and it
 * is showing.
 */
#include "core/ui/view/NavigationPath.h"

namespace Platform::Core {
namespace {

bool IsOnScreen(const Ref<BaseCanvasView>& view) { return view && view->GetNode().IsActive() && view->IsShowing(); }

} // namespace

void NavigationPath::Open(BaseCanvasView& view) {
    const auto entry = Find(view);
    // With Root, A and B in the path, opening A again leaves Root and A. A new root goes in at the
    // very bottom.
    if (entry == entries.end()) entries.insert(view.IsRoot() ? entries.begin() : entries.end(), view);
    else if (!view.IsRoot()) entries.erase(entry + 1, entries.end());
    current = TopmostShowing(false);
    // Nothing else may be showing yet, so the opened view itself becomes current.
    if (!current) current = view;
}

void NavigationPath::Close(const BaseCanvasView& view) {
    // For a view not in the path, Find gives the end and nothing is erased.
    entries.erase(Find(view), entries.end());
    current = TopmostShowing(true);
    if (!current) current = Top();
}

void NavigationPath::Forget(const BaseCanvasView& view) {
    std::erase_if(entries, [&](const Ref<BaseCanvasView>& entry) { return !entry || entry.Get() == &view; });
    if (!current || current.Get() == &view) current = Top();
}

void NavigationPath::Clear() {
    entries.clear();
    current = nullptr;
}

bool NavigationPath::Holds(const BaseCanvasView& view) const { return Find(view) != entries.end(); }

Ref<BaseCanvasView> NavigationPath::TakeBackTarget() {
    if (const Ref<BaseCanvasView> top = TopmostShowing(true)) current = top;
    return IsOnScreen(current) ? current : nullptr;
}

void NavigationPath::CleanDeadReferences() {
    std::erase_if(entries, [](const Ref<BaseCanvasView>& entry) { return !entry; });
    if (!current || !current->GetNode().IsActive()) current = Top();
}

Ref<BaseCanvasView> NavigationPath::TopmostShowing(bool includeBackExit) const {
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
        if (IsOnScreen(*entry) && (includeBackExit || !(*entry)->isBackExit)) return *entry;
    return nullptr;
}

std::vector<Ref<BaseCanvasView>>::const_iterator NavigationPath::Find(const BaseCanvasView& view) const {
    return std::ranges::find(entries, &view, &Ref<BaseCanvasView>::Get);
}

} // namespace Platform::Core
