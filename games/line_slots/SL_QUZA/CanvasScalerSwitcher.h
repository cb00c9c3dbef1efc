#pragma once

#include "FireballBackgroundController.h"

namespace Platform::Games::SL_QUZA {

/// Where a node stands in the portrait layout, and how far it moves on an Apple device there.
struct PortraitPlace {
    Vec2 at = {};
    float scale = 1;
    float appleShift = 0;
    /// Where it hangs in portrait, for a node that hangs elsewhere in landscape, such as on the screen's foot.
    std::optional<Anchor> anchor = {};
    /// Its size in portrait, for a card laid out anew for the narrow screen.
    std::optional<Vec2> size = {};
};

/// Turns the screen between its two layouts, 1920 x 1080 and 1080 x 2340: every node it knows goes back to the place it
/// was built at and, in portrait, to its portrait place, so that switching back and forth never adds up. On an Apple
/// device ("IP") the portrait layout keeps clear of the notch and the home bar.
class CanvasScalerSwitcher : public Component {
public:
    explicit CanvasScalerSwitcher(OrientationChange& orientation);

    /// Takes the node's place as it is now for the landscape layout.
    void Place(Node& node, PortraitPlace portrait);
    /// A node that keeps its place beside another, such as a bet button beside the total.
    void Follow(Node& node, Node& leader);
    void ApplyView(bool portrait);

    /// Told the layout, for its paths.
    Ref<FireballBackgroundController> fireballController;

private:
    struct Entry {
        Ref<Node> node;
        Vec2 at;
        float scale = 1;
        Anchor anchor;
        Vec2 size;
        PortraitPlace portrait;
    };

    std::vector<Entry> entries;
    bool _isApple = false;
    bool _hasApplied = false;
    bool _appliedPortrait = false;
};

} // namespace Platform::Games::SL_QUZA
