#pragma once

#include "engine/ui/Layout.h"

namespace Engine {

/// Gives its node the size that the node's text, picture or layout prefers, whenever that changes.
class ContentSizeFitter : public LayoutController {
public:
    static constexpr bool copyable = true;

    ContentSizeFitter(bool fitsWidth, bool fitsHeight) : fitsWidth(fitsWidth), fitsHeight(fitsHeight) {}

    bool fitsWidth;
    bool fitsHeight;

private:
    void Gather(bool forget) override;
    void Measure(Axis axis) override;

    LayoutSources sources;
    Vec2 fitted{-1, -1};
};

/// Keeps its node's width over height at `ratio`.
class AspectFitter : public LayoutController {
public:
    static constexpr bool copyable = true;
    enum class Mode { FitInParent, CoverParent, WidthControlsHeight, HeightControlsWidth };

    explicit AspectFitter(float ratio, Mode mode = Mode::FitInParent) : ratio(ratio), mode(mode) {}

    float ratio;
    Mode mode;

private:
    void Arrange(Axis axis) override;
};

} // namespace Engine
