#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_KANU {

using namespace Kit;

/// Pages side by side, with a dot for each. A swipe turns one page; a slower drag snaps to the nearest.
class PaytableScroll : public Component {
public:
    /// Fills `parent`.
    PaytableScroll(Node& parent, int pageCount);

    Node& Page(int index) const { return scroll->Content().Child(index); }

private:
    void OnEndDrag(const PointerEvent& event);
    void SnapTo(int index);

    Ref<ScrollView> scroll;
    std::vector<Ref<Image>> indicator;
    float contentItemWidth;
    int closestItemIndex = 0;
    double dragStart = 0;
    Tween snap;
};

} // namespace Platform::Games::SL_KANU
