/*
 * Works out, from measured sizes alone, how large a chat bubble is and where its announcement,
 * picture and text stand in it.
 */
#include "core/panels/chat/BubbleLayout.h"

namespace Platform::Core {

Vec2 BubbleMetrics::ComputeAttachmentDisplaySize(Vec2 pixels) const {
    if (pixels.x < 1 || pixels.y < 1) return {std::min(maxImageHeight, AvailableWidth()), maxImageHeight};
    const float aspect = pixels.x / pixels.y;
    // A wide picture is capped by width and its height follows: 2000x500 would be 800 wide,
    // becomes 400 and so 100 high.
    const float width = std::min(maxImageHeight * aspect, AvailableWidth());
    return {width, width / aspect};
}

BubbleLayout BubbleMetrics::Arrange(const BubbleParts& parts) const {
    BubbleLayout layout;
    layout.isFramed = parts.picture || parts.announcement;
    float widest = 0;
    float y = layout.isFramed ? TopPaddingFramed : 0;
    int count = 0;
    const auto stack = [&](BubbleLayout::Box& box, Vec2 size) {
        // The gap goes above a part other than the first, so none is left over at the end.
        if (count++ > 0) y += SpacingFramed;
        box = {{sidePadding, y}, size};
        y += size.y;
        widest = std::max(widest, size.x);
    };
    if (parts.announcement) stack(layout.announcement, glm::ceil(*parts.announcement));
    if (parts.picture) stack(layout.picture, ComputeAttachmentDisplaySize(*parts.picture));
    // A little slack keeps the last word from wrapping.
    if (parts.text)
        stack(layout.text, {std::min(std::ceil(parts.text->x) + 4, AvailableWidth()), std::ceil(parts.text->y)});

    const float bottom = parts.picture ? BottomPaddingWithImage : BottomPaddingWithoutImage;
    layout.size = {std::clamp(widest + 2 * sidePadding, minBubbleWidth, maxBubbleWidth),
                   std::max(minBubbleHeight, y + bottom)};
    layout.rowHeight = std::max(layout.size.y + extraRootHeight, 60.0f);
    // Centred above the bottom padding: a 30x30 text in a 100x100 bubble lands at (35, 28).
    if (!layout.isFramed) layout.text.at = (layout.size - Vec2(0, bottom) - layout.text.size) / 2.0f;
    return layout;
}

} // namespace Platform::Core
