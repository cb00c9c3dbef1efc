#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Anchor.h"
#include "engine/scene/Component.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Scene;

/// Which place a node keeps when it gets another parent.
enum class Keep { World, Local };
/// Whether a search looks into inactive nodes.
enum class Search { Active, All };

/// A named rectangle in the scene tree. It owns its children and components; everything else holds a `Ref<Node>`.
/// World units are the window's pixels, from its bottom left corner. Later siblings draw over earlier ones.
class Node final : public Object {
public:
    Node(const Node&) = delete;
    ~Node() override;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    /// The names from below the scene's root down to this node, joined by "/".
    std::string Path() const;
    Scene& GetScene() const;

    // The tree

    Node& AddChild(std::string childName, const Place& place = {});
    /// Instantiates a template: `build` fills a child that is still inactive, so that everything in it is wired and
    /// tuned before anything wakes. The child is then activated, unless `active` is false.
    Node& Build(std::string childName, const std::function<void(Node&)>& build, bool active = true);
    /// A deep copy under `newParent`. Handles into the subtree follow to the copy; listeners, routines and tweens
    /// stay behind. Throws when a component is not `copyable`.
    Node& Clone(Node& newParent) const;
    /// Disables and destroys the subtree at once; its memory is freed when the frame ends.
    void Destroy();
    void DestroyChildren();

    Node* Parent() const { return parent; }
    void SetParent(Node& newParent, Keep keep = Keep::World);
    /// True also for the node itself.
    bool IsInside(const Node& ancestor) const;
    int ChildCount() const { return int(children.size()); }
    /// Throws when out of range.
    Node& Child(int index) const { return *children.at(std::size_t(index)); }
    /// A snapshot, safe to walk while the tree changes.
    std::vector<Ref<Node>> Children() const;
    /// For walks that change nothing.
    std::span<const std::unique_ptr<Node>> ChildrenView() const { return children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// The first descendant of that name, depth first. "Bar/Spin" finds a "Spin" anywhere inside a "Bar".
    Node* Find(std::string_view path, Search search = Search::All) const;
    /// The same, but throws when there is none.
    Node& operator[](std::string_view path) const;

    bool IsActiveSelf() const { return activeSelf; }
    /// Whether it and all of its ancestors are active.
    bool IsActive() const { return activeInTree; }
    void SetActive(bool active);

    // Components

    /// Adds a component, which wakes at once when the node is active. To tune it first, use its constructor or `Build`.
    template <class T, class... Args> T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        if constexpr (T::copyable) {
            static constexpr Detail::CopyOps ops{sizeof(T), [](void* memory, const void* original) -> Component* {
                                                     return new (memory) T(*static_cast<const T*>(original));
                                                 }};
            Adopt(component, &ops);
        } else {
            Adopt(component, nullptr);
        }
        return *component;
    }
    /// The first component that is a `T`, or null.
    template <class T> T* Get() const { return static_cast<T*>(FindComponent(Cast<T>)); }
    /// The same, but throws when there is none.
    template <class T> T& Require() const { return *static_cast<T*>(RequireComponent(Cast<T>, typeid(T))); }
    template <class T> T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// These three include the node itself.
    template <class T> T* GetInParent() const { return static_cast<T*>(FindAbove(Cast<T>)); }
    template <class T> T* GetInChildren(Search search = Search::Active) const {
        return static_cast<T*>(FindBelow(Cast<T>, search, nullptr));
    }
    template <class T> std::vector<Ref<T>> GetAllInChildren(Search search = Search::Active) const {
        std::vector<void*> found;
        FindBelow(Cast<T>, search, &found);
        std::vector<Ref<T>> handles;
        for (void* component : found) handles.emplace_back(static_cast<T*>(component));
        return handles;
    }
    /// For walks that change nothing.
    std::span<const std::unique_ptr<Component>> ComponentsView() const { return components; }

    // The rectangle

    void SetPlace(const Place& place);
    const Anchor& GetAnchor() const { return anchor; }
    void SetAnchor(const Anchor& newAnchor);
    void SetPivot(Vec2 pivot);
    /// The anchored position: from the anchor to the pivot.
    Vec2 Position() const { return position; }
    void SetPosition(Vec2 newPosition);
    void SetX(float x) { SetPosition({x, position.y}); }
    void SetY(float y) { SetPosition({position.x, y}); }
    /// From the parent's pivot to the pivot.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 local);
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 world);
    /// The size as laid out, stretch included.
    Vec2 Size() const {
        return parent && anchor.min != anchor.max ? sizeDelta + (anchor.max - anchor.min) * parent->Size() : sizeDelta;
    }
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }
    /// The size beyond the stretch.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    /// Fills the parent, leaving these margins.
    void Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);

    Vec2 Scale() const { return scale; }
    void SetScale(Vec2 newScale);
    void SetScale(float uniform) { SetScale(Vec2(uniform)); }
    /// A second factor, for a widget's hover and press looks. `Scale` and `WorldScale` leave it out.
    void SetLookScale(float factor);
    float Rotation() const { return rotation; }
    void SetRotation(float degrees);
    /// Turns about x and y, in degrees, and the distance away from the viewer.
    Vec2 Tilt() const { return tilt; }
    void SetTilt(Vec2 degrees);
    float Depth() const { return depth; }
    void SetDepth(float newDepth);

    /// The rectangle around the pivot, in the node's own units.
    Rect LocalRect() const {
        const Vec2 size = Size();
        return {-anchor.pivot * size, (1.0f - anchor.pivot) * size};
    }
    /// The upright box around the rectangle, in world units.
    Rect WorldBounds() const;
    const Mat4& WorldMatrix() const;
    Vec2 WorldScale() const;
    float WorldRotation() const;
    Vec2 ToWorld(Vec2 local) const;
    Vec2 ToLocal(Vec2 world) const;

    /// Grows whenever any node is added, removed, reordered, activated or deactivated, or a component comes, goes or
    /// is switched: systems that keep a flat list of the tree rebuild it then.
    static std::uint64_t TreeVersion();
    /// How many nodes exist, for leak checks.
    static int LiveCount();

private:
    friend class Component;
    friend class Scene;
    friend class Detail::Lifecycle;

    using Caster = void* (*)(Component*);
    template <class T> static void* Cast(Component* component) { return dynamic_cast<T*>(component); }

    explicit Node(std::string nodeName);
    Node& AddInactiveChild(std::string childName);
    void Adopt(Component* component, const Detail::CopyOps* ops);
    std::unique_ptr<Node> Detach();
    void* FindComponent(Caster cast) const;
    void* RequireComponent(Caster cast, const std::type_info& type) const;
    void* FindAbove(Caster cast) const;
    void* FindBelow(Caster cast, Search search, std::vector<void*>* all) const;
    Vec2 AnchorPoint() const;
    void Moved();

    std::string name;
    Node* parent = nullptr;
    Scene* rootOf = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = false;
    bool activeInTree = false;
    bool destroying = false;
    mutable bool worldIsStale = true;

    Anchor anchor;
    Vec2 position{0, 0};
    Vec2 sizeDelta{0, 0};
    Vec2 scale{1, 1};
    Vec2 tilt{0, 0};
    float lookScale = 1;
    float rotation = 0;
    float depth = 0;
    mutable Mat4 world{1};
};

} // namespace Engine
