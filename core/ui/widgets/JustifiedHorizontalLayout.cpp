/*
 * Shares the width that a row's children leave free equally among the gaps between them.
 */
#include "core/ui/widgets/JustifiedHorizontalLayout.h"

namespace Platform::Core {

void JustifiedHorizontalLayout::UpdateSpacing() {
    LinearLayout& row = GetNode().Require<LinearLayout>();
    float spare = GetNode().Size().x - row.padding.Sum(Horizontal);
    int count = 0;
    for (const auto& child : GetNode().ChildrenView()) {
        const LayoutElement* element = child->Get<LayoutElement>();
        if (!child->IsActiveSelf() || (element && element->ignoreLayout)) continue;
        spare -= element && element->width.preferred > 0 ? element->width.preferred : child->Size().x;
        ++count;
    }
    // A row of 300 with three children of 60 has 120 to spare over two gaps, so 60 each. A lone
    // child has no gap to divide by.
    row.spacing = count > 1 ? spare / float(count - 1) : 0;
}

} // namespace Platform::Core
