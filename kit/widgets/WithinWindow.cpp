#include "kit/widgets/WithinWindow.h"

#include "kit/popups/Dialog.h"

namespace Kit {

void WithinWindow::LateUpdate() {
    Node& node = GetNode();
    const Node* window = &node;
    while (window->Parent()) window = window->Parent();
    const Rect room = window->WorldBounds();
    const Vec2 centre = node.WorldPosition();
    const float across = std::min(centre.x - room.min.x, room.max.x - centre.x);
    const float down = std::min(centre.y - room.min.y, room.max.y - centre.y);
    // In the node's own units before its scale, which the popup's tweens play with.
    const Vec2 axis = node.Parent() ? Vec2(node.Parent()->WorldMatrix()[0]) : Vec2(1, 0);
    const float unit = glm::length(axis);
    // The room along the node's own width and height: in a stage turned a quarter its width runs down the window.
    const bool turned = std::abs(axis.y) > std::abs(axis.x);
    const Vec2 reach = round ? Vec2(std::min(across, down)) : turned ? Vec2(down, across) : Vec2(across, down);
    // Its tips fade out a little short of the edge, where they would still be seen to end at it.
    const Vec2 fits = unit > 0 ? glm::max(reach, Vec2(0)) * 2.0f * fade / unit : size;
    node.SetSize(glm::min(size, fits));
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
