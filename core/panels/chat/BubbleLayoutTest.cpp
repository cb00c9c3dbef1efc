/*
 * Checks picture scaling, centring and stacking with the default metrics, where 400 is available
 * between the side paddings.
 */
#include "core/panels/chat/BubbleLayout.h"

#include <gtest/gtest.h>

namespace Platform::Core {

TEST(BubbleLayout, PicturesKeepTheirAspectWithinTheBubble) {
    const BubbleMetrics metrics;
    EXPECT_EQ(metrics.ComputeAttachmentDisplaySize({1000, 500}), Vec2(400, 200));
    EXPECT_EQ(metrics.ComputeAttachmentDisplaySize({2000, 500}), Vec2(400, 100));
    EXPECT_EQ(metrics.ComputeAttachmentDisplaySize({50, 100}), Vec2(100, 200));
    EXPECT_EQ(metrics.ComputeAttachmentDisplaySize({0, 0}), Vec2(200, 200));
}

TEST(BubbleLayout, AShortTextIsCentredInTheSmallestBubble) {
    const BubbleLayout layout = BubbleMetrics().Arrange({.text = Vec2(25.2f, 29.5f)});
    EXPECT_EQ(layout.size, Vec2(100, 100));
    EXPECT_EQ(layout.rowHeight, 136);
    EXPECT_EQ(layout.text.at, Vec2(35, 28));
}

TEST(BubbleLayout, FramedPartsAreStackedFromTheTopLeft) {
    const BubbleLayout layout =
        BubbleMetrics().Arrange({.announcement = Vec2(150, 30), .picture = Vec2(500, 500), .text = Vec2(399, 80)});
    // Down from the top padding of 20: 30 for the mark and a gap of 8 give 58; 200 for the picture
    // and another 8 give 266; 80 for the text and 20 below give 366.
    EXPECT_EQ(layout.picture.at, Vec2(20, 58));
    EXPECT_EQ(layout.text.at, Vec2(20, 266));
    EXPECT_EQ(layout.size, Vec2(440, 366));
}

} // namespace Platform::Core
