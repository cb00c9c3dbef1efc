/*
 * Flattens the scene trees into one sorted list of graphics, kept until the tree's version changes
 * or it is invalidated. A depth-first walk hands each node's surroundings down by value, so that
 * siblings do not affect each other, and stores them as indices into the lists of groups, clips,
 * masks and targets. A sort then puts render textures ahead of the screen.
 */
#include "engine/render/batch/DrawOrder.h"

#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Graphic.h"
#include "engine/render/Mask.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Scene.h"

#include <optional>
#include <tuple>

namespace Engine::Render {
namespace {
std::optional<std::uint64_t> builtForVersion;
}

const DrawOrder& DrawOrder::Current() {
    static DrawOrder order;
    if (builtForVersion != Node::TreeVersion()) {
        order.Rebuild();
        builtForVersion = Node::TreeVersion();
    }
    return order;
}

// An empty version equals no number, so the next `Current` rebuilds whatever the tree's version
// is.
void DrawOrder::Invalidate() { builtForVersion.reset(); }

void DrawOrder::Rebuild() {
    items.clear();
    groups.clear();
    clips.clear();
    masks.clear();
    targets.clear();
    // A game's module may have been unloaded, and another type may now have the address of one of its types.
    roles.clear();
    for (const auto& scene : Scene::All()) Visit(scene->Root(), {});

    // Outer targets are numbered before inner ones and the screen is -1, so with targets 0 and 1
    // the negated keys give target 1, target 0, then the screen. The tree index settles ties,
    // whose order the sort would not keep.
    const auto drawsEarlier = [](const Item& a, const Item& b) {
        return std::tuple(-a.in.target, a.in.sortingOrder, a.treeIndex) <
               std::tuple(-b.in.target, b.in.sortingOrder, b.treeIndex);
    };
    if (!std::ranges::is_sorted(items, drawsEarlier)) std::ranges::sort(items, drawsEarlier);
}

DrawOrder::Role DrawOrder::RoleOf(Component& component) {
    const std::type_info* type = &typeid(component);
    for (const auto& [known, role] : roles)
        if (known == type) return role;
    Role& role = roles.emplace_back(type, Role::None).second;
    if (dynamic_cast<Graphic*>(&component)) role = Role::Graphic;
    else if (dynamic_cast<Canvas*>(&component)) role = Role::Canvas;
    else if (dynamic_cast<CanvasGroup*>(&component)) role = Role::Group;
    else if (dynamic_cast<RectMask*>(&component)) role = Role::Clip;
    else if (dynamic_cast<Mask*>(&component)) role = Role::Mask;
    else if (dynamic_cast<RenderTexture*>(&component)) role = Role::Target;
    return role;
}

void DrawOrder::Visit(const Node& node, Surroundings in) {
    if (!node.IsActive()) return;
    const std::size_t firstItem = items.size();
    RectMask* clip = nullptr;
    Mask* mask = nullptr;
    for (const auto& owned : node.ComponentsView()) {
        Component* component = owned.get();
        if (!component->IsAlive()) continue;
        const Role role = RoleOf(*component);
        if (!component->IsEnabled()) {
            // A disabled canvas hides its whole subtree: the graphics gathered from this node are
            // dropped and its children are not visited.
            if (role == Role::Canvas) return items.resize(firstItem);
            continue;
        }
        switch (role) {
        case Role::Graphic: items.push_back({static_cast<Graphic*>(component), {}, int(items.size()), nullptr}); break;
        case Role::Canvas:
            if (const auto* canvas = static_cast<Canvas*>(component); canvas->OverridesSorting()) {
                in.sortingOrder = canvas->SortingOrder();
                // The group stays, so a canvas with its own sorting still fades with the groups
                // above it.
                in.clip = in.mask = none;
            }
            break;
        case Role::Group:
            groups.push_back({static_cast<CanvasGroup*>(component), in.group});
            in.group = int(groups.size()) - 1;
            break;
        case Role::Clip: clip = static_cast<RectMask*>(component); break;
        case Role::Mask: mask = static_cast<Mask*>(component); break;
        case Role::Target:
            targets.push_back(static_cast<RenderTexture*>(component));
            in = {.target = int(targets.size()) - 1};
            break;
        case Role::None: break;
        }
    }

    // Filled in after the loop, since a canvas, group or target may follow the graphic among the
    // components. The node's own clip and mask are set below, so they limit its children alone.
    for (Item& item : std::span(items).subspan(firstItem)) item.in = in;
    // The node's first graphic gives the mask its shape; without one, the mask has no effect.
    if (mask && items.size() > firstItem) {
        items[firstItem].shapeOf = mask;
        masks.push_back({items[firstItem].graphic, in});
        in.mask = int(masks.size()) - 1;
    }
    if (clip) {
        clips.push_back({clip, in});
        in.clip = int(clips.size()) - 1;
    }
    for (const auto& child : node.ChildrenView()) Visit(*child, in);
}

} // namespace Engine::Render
