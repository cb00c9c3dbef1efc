#pragma once

namespace Engine {

/// What a node asks of a layout along one axis. A negative number leaves that matter to others.
struct LayoutSize {
    float min = -1;
    float preferred = -1;
    /// Its weight when room is left over.
    float flexible = -1;
};

/// Implemented by a component that knows how large its node would like to be. Layouts ask in every frame, so the
/// answers must be cheap and allocate nothing: keep what was measured. Widths are settled before heights are asked,
/// so a height may depend on the node's width.
class LayoutSource {
public:
    virtual LayoutSize LayoutWidth() const = 0;
    virtual LayoutSize LayoutHeight() const = 0;
    /// Among the sources of one node the highest priority wins, and among equals the largest size.
    virtual int LayoutPriority() const { return 0; }

protected:
    ~LayoutSource() = default;
};

} // namespace Engine
