#pragma once

#include "kit/orientation/OrientationChange.h"

namespace Kit {

enum class LayoutKind { Landscape, Portrait };

/// Where a node is in one layout.
struct Pose {
    Vec2 at = {};
    float scale = 1;
    /// Its size delta; left alone without one.
    std::optional<Vec2> size = {};
};

/// Switches a scene between its landscape and portrait arrangement, from a table that the scene fills as it is built.
class OCController : public Component {
public:
    explicit OCController(OrientationChange& orientation);
    /// For an orientation that calls `SetLayout` itself.
    OCController() = default;

    void SetLayout(LayoutKind wanted);

    /// The node is active in that layout alone.
    Node& ShowIn(LayoutKind layout, Node& node);
    /// The node glides between two poses.
    Node& Arrange(Node& node, const Pose& landscape, const Pose& portrait);
    bool IsPortrait() const { return current == LayoutKind::Portrait; }
    /// Where and how the layout now shown puts an arranged node, whatever tween is under way; nothing for another
    /// node. A node that a game moves away and back again returns here, as the window may have turned meanwhile.
    std::optional<Pose> PoseOf(const Node& node) const;
    std::optional<Vec2> PlaceOf(const Node& node) const;

    /// 0 makes the changes immediate.
    float transitionDuration = 0.2f;
    /// After the layout has changed.
    Event<LayoutKind> onChanged;

protected:
    /// Whether a layout may be applied now; a game that holds references of its own checks them here, so that a
    /// layout is applied whole or not at all.
    virtual bool IsReady() const { return true; }

private:
    struct Shown {
        Ref<Node> node;
        LayoutKind layout;
    };
    struct Arranged {
        Ref<Node> node;
        Pose landscape, portrait;
    };

    void HandleOrientationChange(OrientationMode mode);
    void MoveTo(const Arranged& entry, float seconds);

    LayoutKind current = LayoutKind::Landscape;
    std::vector<Shown> shown;
    std::vector<Arranged> arranged;
    std::vector<Tween> activeTweens;
};

} // namespace Kit
