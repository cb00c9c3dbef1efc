#pragma once

#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine {
class CanvasGroup;
class Component;
class Graphic;
class Mask;
class Node;
class RectMask;
class RenderTexture;
} // namespace Engine

namespace Engine::Render {

/// The graphics of all scenes from back to front, each with the groups, clips and masks above it. It is rebuilt only
/// when the tree has changed, and its pointers hold until the tree changes again.
class DrawOrder {
public:
    static constexpr int none = -1;

    /// One link of a chain that leads to the root; a parent always comes earlier in its list.
    template <class T> struct Link {
        T* component;
        int parent;
    };

    /// Indices of the innermost links above a graphic.
    struct Surroundings {
        int sortingOrder = 0;
        int target = none;
        int group = none;
        int clip = none;
        int mask = none;
    };

    struct Item {
        Graphic* graphic;
        Surroundings in;
        int treeIndex;
        /// The mask that this graphic gives its shape to, if any.
        const Mask* shapeOf;
    };

    /// A clip or a mask, with what surrounds its own node.
    template <class T> struct Limit {
        T* component;
        Surroundings in;
    };

    static const DrawOrder& Current();
    /// For changes that the tree's version does not count.
    static void Invalidate();

    /// Sorted: render textures first, the innermost first, then the screen.
    std::vector<Item> items;
    std::vector<Link<CanvasGroup>> groups;
    std::vector<Limit<RectMask>> clips;
    std::vector<Limit<Graphic>> masks;
    std::vector<RenderTexture*> targets;

private:
    enum class Role { None, Graphic, Canvas, Group, Clip, Mask, Target };

    void Rebuild();
    void Visit(const Node& node, Surroundings in);
    Role RoleOf(Component& component);

    /// Spares all but the first component of each class the casts.
    std::vector<std::pair<const std::type_info*, Role>> roles;
};

} // namespace Engine::Render
