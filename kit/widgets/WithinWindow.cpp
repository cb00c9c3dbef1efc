#include "kit/widgets/WithinWindow.h"

#include "kit/popups/Dialog.h"

namespace Kit {

void WithinWindow::LateUpdate() {
    Node& node = GetNode();
    const Node* window = &node;
    while (window->Parent()) window = window->Parent();
    const Rect room = window->WorldBounds();
    const Vec2 centre = node.WorldPosition();
    const float reach =
        std::min({centre.x - room.min.x, room.max.x - centre.x, centre.y - room.min.y, room.max.y - centre.y});
    // In the node's own units before its scale, which the popup's tweens play with.
    const float unit = node.Parent() ? glm::length(Vec2(node.Parent()->WorldMatrix()[0])) : 1;
    // Its tips fade out a little short of the edge, where they would still be seen to end at it.
    const float fits = unit > 0 ? std::max(reach, 0.0f) * 2 * fade / unit : size;
    node.SetSize(Vec2(std::min(size, fits)));
}

Image& CelebrationRays(Node& parent, const RaysOptions& options) {
    Image& rays = Picture(parent, options.name,
                          {.at = options.at,
                           .size = Vec2(options.size),
                           .sprite = "fx/rays",
                           .color = options.color,
                           .blend = options.blend});
    if (options.degreesPerSecond != 0) rays.GetNode().Add<Spinner>().degreesPerSecond = options.degreesPerSecond;
    rays.GetNode().Add<WithinWindow>(options.size);
    return rays;
}

} // namespace Kit
