#pragma once

#include "engine/base/Math.h"

#include <optional>

namespace Platform::Core {
using namespace Engine;

/// The sizes of what a chat bubble shows, from the top down.
struct BubbleParts {
    std::optional<Vec2> announcement = {};
    /// In pixels.
    std::optional<Vec2> picture = {};
    /// Wrapped to `BubbleMetrics::AvailableWidth`.
    std::optional<Vec2> text = {};
};

/// A bubble's size, and the boxes of its parts counted from its top left, with y running down.
struct BubbleLayout {
    struct Box {
        Vec2 at{0, 0};
        Vec2 size{0, 0};
    };

    Vec2 size{0, 0};
    float rowHeight = 0;
    /// It has a picture or an announcement mark, so its parts start at the top left instead of being centred.
    bool isFramed = false;
    Box announcement, picture, text;
};

/// The limits within which a bubble follows its content.
struct BubbleMetrics {
    static constexpr float TopPaddingFramed = 20;
    static constexpr float BottomPaddingWithImage = 20;
    static constexpr float BottomPaddingWithoutImage = 14;
    static constexpr float SpacingFramed = 8;

    float AvailableWidth() const { return std::max(40.0f, maxBubbleWidth - 2 * sidePadding); }
    Vec2 ComputeAttachmentDisplaySize(Vec2 pixels) const;
    BubbleLayout Arrange(const BubbleParts& parts) const;

    float minBubbleWidth = 100;
    float minBubbleHeight = 100;
    float maxBubbleWidth = 440;
    float maxImageHeight = 200;
    /// What the row adds to the bubble, for the time under it.
    float extraRootHeight = 36;
    float sidePadding = 20;
};

} // namespace Platform::Core
