#pragma once

#include "core/ui/BaseCanvasView.h"

namespace Platform::Core {

/// The views that the player has opened, with the root screens at the bottom. A view that is cut from the path stays
/// on screen; the back key just no longer reaches it.
class NavigationPath {
public:
    /// A view that is in the path already cuts off what lies above it, unless it is a root.
    void Open(BaseCanvasView& view);
    /// Removes the view and everything above it.
    void Close(const BaseCanvasView& view);
    /// Removes the view alone.
    void Forget(const BaseCanvasView& view);
    void Clear();

    bool Holds(const BaseCanvasView& view) const;
    /// Bottom first.
    const std::vector<Ref<BaseCanvasView>>& Entries() const { return entries; }
    Ref<BaseCanvasView> Current() const { return current; }
    /// Makes the view that the back key goes to the current one, and returns it; empty when none is showing.
    Ref<BaseCanvasView> TakeBackTarget();
    /// After a scene change, when the current view is gone or inactive, the top of the path takes its place.
    void CleanDeadReferences();

private:
    Ref<BaseCanvasView> Top() const { return entries.empty() ? nullptr : entries.back(); }
    Ref<BaseCanvasView> TopmostShowing(bool includeBackExit) const;
    std::vector<Ref<BaseCanvasView>>::const_iterator Find(const BaseCanvasView& view) const;

    std::vector<Ref<BaseCanvasView>> entries;
    Ref<BaseCanvasView> current;
};

} // namespace Platform::Core
